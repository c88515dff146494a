/*
 * Tests the window for the ports, keys and start values of a display. It opens over the main
 * window, which stays disabled meanwhile, fills its fields from the global settings and writes
 * them back on Ok, but not on Abbruch. It is destroyed by a deferred delete, so the tests hold it
 * in a QPointer and deliver that event by hand.
 */
#include "app/mainwindow/fenster/display_setup.h"

#include "app/core/einstellungen.h"
#include "app/mainwindow/fenster/soravel.h"
#include "tests/support/modaler_dialog.h"
#include "tests/support/programmzustand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace ES = Einstellungen;

namespace {

class Display_Setup_Test : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    // Reading an empty set gives the defaults that the tests compare with, such as 888 and 890 for
    // the ports.
    void SetUp() override { ES::lese_Einstellungen({}); }
    Soravel hauptfenster;
};

} // namespace

TEST_F(Display_Setup_Test, OkStoresWhatTheFieldsShow) {
    QPointer<Display_Setup> f = Display_Setup::zeige(hauptfenster);
    EXPECT_FALSE(hauptfenster.isEnabled());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->LPT_Data->text(), QStringLiteral("888"));
    EXPECT_EQ(f->Enable->currentText(), QStringLiteral("Pin 13"));
    EXPECT_TRUE(f->Low_aktiv[1]->isChecked());
    // Hexadecimal input is accepted: &H278 is 2*256 + 7*16 + 8 = 632, the value expected after Ok.
    f->LPT_Data->setText(QStringLiteral("&H278"));
    f->LPT_Stat->setText(QStringLiteral("1"));
    f->LPT_LPT1->click();
    EXPECT_EQ(f->LPT_Stat->text(), QStringLiteral("889"));
    // Entered again after the button, so that the stored value comes from this text whatever the
    // button put in the field.
    f->LPT_Data->setText(QStringLiteral("&H278"));
    // Index 1 is stored as 2 lines, and index 4 below as 5: the stored value is the index plus
    // one.
    f->Display_Anzahl_Zeilen->setCurrentIndex(1);
    f->Taster[2]->setCurrentIndex(4);
    f->Hi_aktiv[3]->setChecked(true);
    // The leading blank and the trailing x are ignored, which leaves 57.5; of its neighbours 57
    // and 58, the even one is stored.
    f->Display_Init_Wert[2]->setText(QStringLiteral(" 57.5x"));
    f->Ok->click();
    // Without a running event loop a deferred delete waits, and f would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull()) << "unloaded";
    EXPECT_TRUE(hauptfenster.isEnabled());
    EXPECT_EQ(ES::Display_Datenport, 632);
    EXPECT_EQ(ES::Display_Statusport, 889);
    EXPECT_EQ(ES::Display_Anzahl_Zeilen, 2);
    EXPECT_EQ(ES::Display_Taster_2, 5);
    EXPECT_TRUE(ES::Display_Taster_3_aktiv);
    EXPECT_FALSE(ES::Display_Taster_1_aktiv);
    EXPECT_EQ(ES::Display_Init_2_Wert, 58) << "halves to even";

    // Opened again, the window shows what was stored.
    f = Display_Setup::zeige(hauptfenster);
    EXPECT_EQ(f->Display_Anzahl_Zeilen->currentIndex(), 1);
    EXPECT_EQ(f->LPT_Data->text(), QStringLiteral("632"));
    testhilfen::schliesse_durch_Rahmen(f);
    EXPECT_TRUE(hauptfenster.isEnabled());
}

TEST_F(Display_Setup_Test, AbbruchStoresNothing) {
    QPointer<Display_Setup> f = Display_Setup::zeige(hauptfenster);
    f->LPT_LPT1->click();
    // Changes a field away from its default, so that the 890 below proves that nothing was stored.
    f->LPT_Cont->setText(QStringLiteral("1"));
    f->Display_Init_aktiv[1]->setChecked(false);
    f->Abbruch->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(ES::Display_Controlport, 890);
    EXPECT_TRUE(ES::Display_Init_1_aktiv);
    EXPECT_TRUE(hauptfenster.isEnabled());
}
