/*
 * Opens the modal choice of categories, clicks its boxes with synthetic mouse events and compares
 * the check marks and the stored choice. The fixture fills the shared lists
 * Kat_Anzahl_Hinzufuegen, Kat_Namen_Hinzufuegen and Kat_Wahl_Hinzufuegen before a test and clears
 * the lists afterwards, since they are global and would reach the next test. The call of wählen
 * blocks until the window closes, so each test queues its clicks on a zero timer first and looks
 * at the stored choice after the call returns.
 */
#include "app/maintenance/fenster/db_add_start_kategorien.h"

#include "app/maintenance/db_hinzufuegen.h"
#include "tests/support/beschriftung.h"
#include "tests/support/modaler_dialog.h"
#include "tests/support/programmzustand.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace DB_Hinzufuegen;

namespace {

class DB_add_start_Kategorien_Test : public ::testing::Test {
protected:
    void SetUp() override {
        testhilfen::leere_Aufnahmelisten();
        const char* namen[] = {"Alle", "Rock", "Pop", "Dance", "Jazz", "R&B"};
        Kat_Anzahl_Hinzufuegen = 6;
        for (int k = 1; k <= 6; ++k)
            Kat_Namen_Hinzufuegen[static_cast<std::size_t>(k)] = QString::fromUtf8(namen[k - 1]);
        // Left over from an earlier run.
        Kat_Namen_Hinzufuegen[7] = QStringLiteral("Alt");
        // Entry 2 lies within the count of 6, entry 8 above it. Ok rewrites the first and leaves
        // the second alone, which Wahl() can show because it reads up to 20.
        Kat_Wahl_Hinzufuegen[2] = true;
        Kat_Wahl_Hinzufuegen[8] = true;
        hauptfenster.show();
    }
    void TearDown() override { testhilfen::leere_Aufnahmelisten(); }

    QCheckBox* Box(int i) const { return fenster.zeige_Kategorie[static_cast<std::size_t>(i)]; }
    // The checked boxes, as the window shows them.
    std::vector<int> Haken() const {
        std::vector<int> an;
        for (int i = 1; i <= 20; ++i)
            if (Box(i)->isChecked()) an.push_back(i);
        return an;
    }
    std::vector<int> Wahl() const {
        std::vector<int> an;
        for (int i = 1; i <= 20; ++i)
            if (Kat_Wahl_Hinzufuegen[static_cast<std::size_t>(i)]) an.push_back(i);
        return an;
    }
    // A click with that button on the box's check mark.
    void klicke(int i, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mouseClick(Box(i), knopf, {}, QPoint(6, Box(i)->height() / 2));
    }

    QWidget hauptfenster;
    // Built from the address of hauptfenster and declared after it; members go in reverse order,
    // so the dialog is destroyed first.
    DB_add_start_Kategorien fenster{&hauptfenster};
};

} // namespace

TEST_F(DB_add_start_Kategorien_Test, TheBoxesFollowTheirRulesAndOkStoresTheChoice) {
    bool geprueft = false;
    // Fires inside the event loop that wählen runs; the flag geprueft proves afterwards that these
    // checks were reached at all.
    QTimer::singleShot(0, [&] {
        geprueft = true;
        EXPECT_FALSE(hauptfenster.isEnabled());
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_TRUE(fenster.isEnabled());
        EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Kategorien hinzufügen"));
        EXPECT_EQ(fenster.Rahmen->title(), QStringLiteral("Kategorien:"));
        EXPECT_EQ(fenster.focusWidget(), fenster.Ok);
        for (int i = 1; i <= 20; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Box(i)->objectName(), QStringLiteral("zeige_Kategorie(%1)").arg(i));
            // Boxes 7 to 20 exist but stay hidden, so the old name in entry 7 is not offered.
            EXPECT_EQ(Box(i)->isVisible(), i <= 6);
            EXPECT_EQ(Box(i)->toolTip(), QStringLiteral("Die Kategorien, von denen Lieder aus der gewählten  in die "
                                                        "aktuelle Datenbank eingefügt wrerden sollen."));
        }
        EXPECT_EQ(Box(3)->text(), QStringLiteral("Pop"));
        // A name with "&" shows as it is and gives the box no access key.
        EXPECT_EQ(testhilfen::gezeigt(Box(6)->text()), QStringLiteral("R&B"));
        EXPECT_EQ(testhilfen::Zugriffstaste(Box(6)->text()), QString());
        EXPECT_EQ(Haken(), std::vector<int>{1});

        // Box 1 ("Alle") and the others exclude each other: checking 3 clears 1, and checking 1
        // clears 3. Boxes 2 and 4 may stand together.
        klicke(3);
        EXPECT_EQ(Haken(), std::vector<int>{3});
        klicke(1);
        EXPECT_EQ(Haken(), std::vector<int>{1});
        klicke(2);
        klicke(4);
        EXPECT_EQ(Haken(), (std::vector<int>{2, 4}));
        // The right button leaves just the clicked box checked, here 5 in place of 2 and 4.
        klicke(5, Qt::RightButton);
        EXPECT_EQ(Haken(), std::vector<int>{5});
        // A right button released away from the box it was pressed on does nothing.
        QTest::mousePress(Box(3), Qt::RightButton, {}, QPoint(6, 6));
        QTest::mouseRelease(Box(3), Qt::RightButton, {}, QPoint(-40, -40));
        EXPECT_EQ(Haken(), std::vector<int>{5});
        QTest::mouseClick(fenster.Ok, Qt::LeftButton);
    });
    // False means confirmed with Ok, true means cancelled.
    EXPECT_FALSE(fenster.wählen(&hauptfenster));
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(Wahl(), (std::vector<int>{5, 8})) << "entries above the count keep their values";
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(hauptfenster.isEnabled());
}

TEST_F(DB_add_start_Kategorien_Test, AbbruchAndTheCloseBoxCancel) {
    struct Fall {
        const char* name;
        std::function<void(DB_add_start_Kategorien&)> beende;
    };
    const Fall faelle[] = {
        {"Abbruch", [](DB_add_start_Kategorien& f) { QTest::mouseClick(f.Abbruch, Qt::LeftButton); }},
        {"the close box", [](DB_add_start_Kategorien& f) { testhilfen::schliesse_durch_Rahmen(&f); }},
        {"the program closes it", [](DB_add_start_Kategorien& f) { f.close(); }},
    };
    // The same window object is opened three times, so a close must leave it ready for the next
    // call.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Fewer categories than the time before: only their boxes are shown.
        Kat_Anzahl_Hinzufuegen = 2;
        // Gathered while the window is open and compared afterwards, because the boxes are not
        // visible once it is closed.
        std::vector<bool> sichtbar;
        QTimer::singleShot(0, [&] {
            for (int i = 1; i <= 4; ++i) sichtbar.push_back(Box(i)->isVisible());
            klicke(2);
            f.beende(fenster);
        });
        EXPECT_TRUE(fenster.wählen(&hauptfenster));
        EXPECT_EQ(sichtbar, (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(Wahl(), (std::vector<int>{2, 8}));
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_TRUE(hauptfenster.isEnabled());
    }
}
