/*
 * Lets a simulated user pick a category in the modal window and checks the number that wählen
 * hands back through its last argument. wählen blocks until the window closes, so each test first
 * queues its clicks or keys with a zero timer, which fires inside that wait. Rows count from 0 and
 * categories from 1, so row 2 answers 3, and 0 means that nothing was chosen. The categories are
 * program-wide state in Datenbank, filled before and reset after each test.
 */
#include "app/core/fenster/kategorie_wahl.h"

#include "app/core/datenbank.h"
#include "tests/support/modaler_dialog.h"

#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The window is a member and so is built before SetUp fills Datenbank. Its rows must therefore be
// read when wählen opens it, not in its constructor.
class Kategorie_Wahl_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::Anzahl_Kategorien = 3;
        Datenbank::Kategorie_Name[1] = QStringLiteral("Alle");
        Datenbank::Kategorie_Name[2] = QStringLiteral("Rock");
        Datenbank::Kategorie_Name[3] = QStringLiteral("Pop");
        // A name beyond the count is not offered.
        Datenbank::Kategorie_Name[4] = QStringLiteral("Alt");
    }
    void TearDown() override { Datenbank::reset(); }

    Kategorie_Wahl fenster;
};

} // namespace

TEST_F(Kategorie_Wahl_Test, AClickOnACategoryAnswersItsNumber) {
    QStringList gezeigt;
    bool anhoeren = true;
    bool rahmen_offen = false;
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < fenster.Liste->count(); ++i) gezeigt << fenster.Liste->item(i)->text();
        anhoeren = fenster.abspielen->isVisible();
        EXPECT_EQ(fenster.Titel->text(), QStringLiteral("Rock & Roll"));
        EXPECT_EQ(fenster.Titel->textFormat(), Qt::PlainText);
        // The frame's close box does not end the choice.
        testhilfen::schliesse_durch_Rahmen(&fenster);
        rahmen_offen = fenster.isVisible();
        QListWidget* l = fenster.Liste;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
    });
    // 9 is neither a category here nor the answer for none, so a call that leaves it untouched is
    // noticed.
    std::uint8_t kategorie = 9;
    fenster.wählen(QStringLiteral("Rock & Roll"), QStringLiteral("Band"), QString(), kategorie);
    EXPECT_EQ(kategorie, 3);
    EXPECT_EQ(gezeigt, (QStringList{"Alle", "Rock", "Pop"}));
    EXPECT_FALSE(anhoeren) << "without a file there is nothing to listen to";
    EXPECT_TRUE(rahmen_offen);
    EXPECT_FALSE(fenster.isVisible());
}

TEST_F(Kategorie_Wahl_Test, WithAFileTheListenButtonIsOfferedAndAClosedWindowAnswersNone) {
    bool anhoeren = false;
    QTimer::singleShot(0, [&] {
        anhoeren = fenster.abspielen->isVisible();
        fenster.close(); // as at the end of the program
    });
    std::uint8_t kategorie = 9;
    fenster.wählen(QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("/x/00000001.MP3"), kategorie);
    EXPECT_TRUE(anhoeren);
    EXPECT_EQ(kategorie, 0);
}

namespace {

// An editor that adds a category while it is open, and closes at once.
class Editor_Attrappe final : public Kategorie_Wahl_Editor {
public:
    // Plays the whole edit in one call: it locks the window, adds category 4 and reports back
    // through Kategorien_bearbeitet. The window has to be enabled again after that, as a disabled
    // widget takes no clicks and the test goes on clicking rows.
    void oeffnen(Kategorie_Bearbeiten_Aufrufer& wahl) override {
        geoeffnet = &wahl.Aufruferfenster();
        geoeffnet->setEnabled(false);
        Datenbank::Anzahl_Kategorien = 4;
        Datenbank::Kategorie_Name[4] = QStringLiteral("Jazz");
        wahl.Kategorien_bearbeitet();
    }
    QWidget* geoeffnet = nullptr;
};

} // namespace

TEST_F(Kategorie_Wahl_Test, TheEditorButtonIsOfferedWithAnEditorAndAClickBesideTheRowsChoosesNothing) {
    // isVisibleTo asks whether the button would show if the window did; isVisible would be false
    // for any child of a window that is not open yet.
    EXPECT_FALSE(fenster.Kategorie_Edit->isVisibleTo(&fenster)) << "no editor installed";
    Editor_Attrappe editor;
    Kategorie_Wahl::setze_Editor(&editor);
    bool angeboten = false;
    bool offen_nach_Klick_daneben = false;
    QStringList nach_Editor;
    QTimer::singleShot(0, [&] {
        angeboten = fenster.Kategorie_Edit->isVisible();
        fenster.Kategorie_Edit->click();
        for (int i = 0; i < fenster.Liste->count(); ++i) nach_Editor << fenster.Liste->item(i)->text();
        QListWidget* l = fenster.Liste;
        const QRect letzte = l->visualItemRect(l->item(l->count() - 1));
        // Ten pixels below the last row, still inside the list; the check after it makes sure that
        // no row lies there.
        const QPoint daneben(letzte.center().x(), letzte.bottom() + 10);
        EXPECT_TRUE(l->viewport()->rect().contains(daneben) && !l->itemAt(daneben));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, daneben);
        // One more turn of the event loop, so that a close triggered late by the click would be
        // seen. l is copied because it is a local of the outer lambda, which has returned by then.
        QTimer::singleShot(0, [&, l] {
            offen_nach_Klick_daneben = fenster.isVisible();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(3)).center());
        });
    });
    std::uint8_t kategorie = 0;
    fenster.wählen(QStringLiteral("T"), QStringLiteral("A"), QString(), kategorie);
    // The editor is a local object held by a static setting, so it is taken out before the test
    // ends.
    Kategorie_Wahl::setze_Editor(nullptr);
    EXPECT_TRUE(angeboten);
    EXPECT_EQ(editor.geoeffnet, &fenster);
    EXPECT_EQ(nach_Editor, (QStringList{"Alle", "Rock", "Pop", "Jazz"}));
    EXPECT_TRUE(offen_nach_Klick_daneben);
    EXPECT_EQ(kategorie, 4);
}

TEST_F(Kategorie_Wahl_Test, EnterSpaceAndTheKeypadsEnterChooseTheCurrentRow) {
    // The keypad's Enter has a key code of its own, Key_Enter, apart from Key_Return.
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers zusatz;
    } faelle[] = {{Qt::Key_Return, {}}, {Qt::Key_Space, {}}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(QKeySequence(fall.taste).toString().toStdString());
        QWidget* fokus = nullptr;
        QTimer::singleShot(0, [&] {
            // The list has the focus as the window opens; the arrow keys move to "Pop".
            fokus = fenster.focusWidget();
            QTest::keyClick(fenster.Liste, Qt::Key_Down);
            QTest::keyClick(fenster.Liste, Qt::Key_Down);
            QTest::keyClick(fenster.Liste, fall.taste, fall.zusatz);
        });
        std::uint8_t kategorie = 0;
        fenster.wählen(QStringLiteral("T"), QStringLiteral("A"), QString(), kategorie);
        EXPECT_EQ(fokus, fenster.Liste);
        EXPECT_EQ(kategorie, 3);
        EXPECT_FALSE(fenster.isVisible());
    }
}
