/*
 * Builds the main window and checks its layout, its state after construction and above all how it
 * ends. Closing runs through saving the database, a question if that fails, the settings and the
 * player, and the tests break into this path at different points. Settings, tables and player
 * state are global, so a test prepares them before it builds its window. Message boxes take their
 * answers from a queue, in the order in which they appear.
 */
#include "app/mainwindow/fenster/soravel.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/winamp_steuerung.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;
using forms::ScriptedMessageBoxes;

namespace {

// Unlike a fixture that owns its window, this one leaves it to the test, so settings can be put in
// place before the constructor runs. The local window is also gone before TearDown resets the
// tables.
class SoravelTest : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    void SetUp() override {
        Datenbank::reset();
        // The player state is global too; a handle left by an earlier test would otherwise be met
        // by the next window.
        testhilfen::leere_Playerzustand();
        ES::setze_Registry_Basis(registry::Root::CurrentUser, QStringLiteral("Software\\Soravel"));
        ES::lese_Einstellungen({});
        ES::Einstellungen_speichern = true;
        // Saves go to this folder unless a test points the database elsewhere.
        Datenbank::DB_Verzeichnis = ordner.pfad();
    }
    void TearDown() override {
        Datenbank::reset();
        testhilfen::leere_Playerzustand();
    }

    // Lives in a file whose presence tells the tests below whether a close has written the
    // settings.
    testhilfen::Eigene_Registry registry_;
    testhilfen::Temp_Ordner ordner;
    ScriptedMessageBoxes boxen;
};

} // namespace

// Compares controls with each other instead of with fixed pixels, so the test holds for other
// fonts and sizes.
TEST_F(SoravelTest, TheControlsAreLaidOutRelativeToEachOther) {
    Soravel f;
    struct Fall {
        const char* was;
        // The measured value; the one below it is worked out from neighbouring controls.
        int ist;
        int soll;
    };
    // QRect::right() and bottom() name the last pixel inside, so a neighbour that touches starts
    // at bottom() + 1. With right() + 2 one pixel stays free: a list ending at 99 puts the second
    // at 101.
    const QRect tab = f.Datenbank_Modus->geometry();
    const QRect liste = f.Liste->geometry();
    const QRect zweite = f.zweite_Liste->geometry();
    const QRect anz = f.Anz_Label->geometry();
    const QRect rahmen = f.WinAmp_Frame->geometry();
    const QRect zurueck = f.WinAmp_zurück->geometry();
    const QRect add = f.add_to_Playlist->geometry();
    const Fall faelle[] = {
        {"list under the tab strip", liste.top(), tab.bottom() + 1},
        {"second list 1 px right of the list", zweite.left(), liste.right() + 2},
        {"second list up to the tab strip's right edge", zweite.right(), tab.right()},
        {"second list as tall as the list", zweite.height(), liste.height()},
        {"album titles start at the second list", f.Liste2->x(), zweite.left()},
        {"album titles start hidden and narrow", f.Liste2->width() + f.Liste2->isVisible(), 0},
        {"first row under the list", anz.top(), liste.bottom() + 1},
        {"start button in the first row", f.Lied_löschen->y(), anz.top()},
        {"buttons as tall as the row", f.Lied_kopieren->height(), anz.height()},
        {"panel over three rows", rahmen.height(), 3 * anz.height()},
        {"panel starts at the first row", rahmen.top(), anz.top()},
        {"position slider in the first third", f.WinAmp_Position->height(), rahmen.height() / 3},
        {"buttons a fifth wide", zurueck.width(), rahmen.width() / 5},
        {"stop right of back", f.WinAmp_Stop->x(), zurueck.right() + 1},
        {"forward right of play", f.WinAmp_vor->x(), f.WinAmp_Play->geometry().right() + 1},
        {"volume label under the buttons", f.WinAmp_Vol_Label->y(), zurueck.bottom() + 1},
        {"volume slider up to play", f.WinAmp_Vol->geometry().right() + 1, f.WinAmp_Play->x()},
        {"time under play and forward", f.WinAmp_Zeit->x(), f.WinAmp_Play->x()},
        {"second row", f.Größe_Label->y(), anz.bottom() + 1},
        {"random buttons in the second row", f.Zufalls_Playlist->y(), f.Größe_Label->y()},
        {"third row", add.top(), f.Größe_Label->geometry().bottom() + 1},
        {"panel handle in the third row", f.WinAmp_Show->y(), add.top()},
        {"panel's right edge is the handle's", rahmen.right(), f.WinAmp_Show->geometry().right()},
        {"panel's bottom edge is the handle's", rahmen.bottom(), f.WinAmp_Show->geometry().bottom()},
        {"fourth row", f.Autoplay->y(), add.bottom() + 1},
        {"fifth row", f.auto_Kat_Wechsel->y(), f.Autoplay->geometry().bottom() + 1},
        {"labels as tall as the category combo box", f.Label[3]->height(), f.Lied_Kategorie->sizeHint().height()},
        {"the open button too", f.öffne_Datenbank_Button->height(), f.Lied_Kategorie->sizeHint().height()},
    };
    // The tolerance of one pixel takes up integer division: a panel 92 high gives 92 / 3 = 30,
    // though the exact third is 30.67.
    for (const Fall& c : faelle) EXPECT_NEAR(c.ist, c.soll, 1) << c.was;
}

// No database has been opened, so the window must be disabled while its timer already runs. The
// lookup by name at the end covers control arrays as well, whose members carry their index in
// brackets, as in "Label(8)".
TEST_F(SoravelTest, TheLoadedWindowWaitsForTheFirstDatabase) {
    Soravel f;
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(f.WinAmp_Vol->value(), 75);
    EXPECT_TRUE(f.Timer->isActive());
    EXPECT_EQ(f.Timer->interval(), 500);
    EXPECT_EQ(f.SysTray->toolTip(), QStringLiteral("Soravel"));
    EXPECT_EQ(f.Datenbank->toolTip(),
              QStringLiteral("Die aktuelle Datenbenk bzw. die zu letzt geöffneten Datenbanken"));
    EXPECT_FALSE(f.WinAmp_Frame->isVisible());
    // Every control is found by its name.
    for (const char* name : {"Liste", "Datenbank", "öffne_Datenbank_Button", "zeige_Kategorie(20)",
                             "Kategorie_Schema(9)", "sortieren(2)", "Label(8)", "WinAmp_vor", "Schnellsuche"})
        EXPECT_NE(f.findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(SoravelTest, ClosingSavesTheDatabaseTheFilterAndTheSettings) {
    // Fills the tables in memory, and the flag below allows the save; together they give the close
    // something to write.
    Datenbank::setze_Standard_Kategorien(true);
    Datenbank::Datenbank_speichern = true;
    Soravel f;
    f.show();
    f.move(300, 200);
    // Ticking a category clears "Alle".
    for (int k : {1, 2, 3}) f.zeige_Kategorie[k]->setChecked(true);
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(f.beendet());
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_TRUE(QFile::exists(ordner.datei(QStringLiteral("MP3_Info.MDB"))));
    EXPECT_EQ(ES::Einstellung_Kategorien, 6);
    // The setting holds 15 units per pixel, so the window moved to x = 300 is remembered as 4500.
    EXPECT_EQ(ES::Einstellung_PositionX, 300 * 15);
    QString text;
    // Reads the stored text as well, so the check covers what reached the registry and not just
    // the variable.
    ES::lese_Einstellung(QStringLiteral("Kategorien"), text);
    EXPECT_EQ(text, QStringLiteral("6"));
}

TEST_F(SoravelTest, AMinimisedWindowKeepsItsRememberedPlace) {
    // Set before the window is built. 1234 is no multiple of 15, so no whole pixel position could
    // produce it: if it is still there after the close, it was not overwritten.
    ES::Einstellung_PositionX = 1234;
    Soravel f;
    f.show();
    f.showMinimized();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(ES::Einstellung_PositionX, 1234);
}

TEST_F(SoravelTest, AFailedSaveAsksBeforeTheProgramEnds) {
    // A database made for a folder that is gone by the time it is saved.
    Datenbank::DB_Verzeichnis = ordner.pfad() + QStringLiteral("fehlt/");
    Datenbank::setze_Standard_Kategorien(true);
    Datenbank::Datenbank_speichern = true;
    const QString frage = QStringLiteral(
        "Wollen sie das Prorgamm wirklich beenden, ohne das die alten Informationen gespeichert wurden?");
    Soravel f;
    f.show();
    // The order matters: the failed save reports itself first, and only then comes the question
    // whether to end anyway.
    boxen.answer(forms::vbOK); // the save's own message
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(f.close());
    // Has to stop the test on failure, since the second box is read by index below.
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, frage);
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Programm beenden"));
    EXPECT_EQ(boxen.shown[1].buttons, forms::vbYesNo);
    // No keeps the program alive, so the same window can be closed again below.
    EXPECT_FALSE(f.beendet());
    EXPECT_FALSE(QFile::exists(registry_.datei())) << "a cancelled close writes no settings";

    // A forced close cannot be cancelled; with No it ends at once, without the settings.
    boxen.answer(forms::vbOK);
    boxen.answer(forms::vbNo);
    // Both boxes appear again, but here No decides only about the settings: the window ends either
    // way and the file is still not written.
    f.erzwungen_schliessen();
    EXPECT_TRUE(f.beendet());
    EXPECT_FALSE(QFile::exists(registry_.datei()));

    // Yes ends as usual.
    Soravel g;
    // The database still cannot be saved, so the same two boxes come. Yes accepts that loss, and
    // the settings file appears for the first time in this test.
    g.show();
    boxen.answer(forms::vbOK);
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(g.close());
    EXPECT_TRUE(QFile::exists(registry_.datei()));
}

TEST_F(SoravelTest, ThePlayerIsClosedAsTheSettingSays) {
    struct Fall {
        std::int32_t regel;
        bool pausieren;
        bool stoppen;
        bool geschlossen;
    };
    // By these rows rule 1 leaves even a stopped player open and rule 2 closes one that is
    // playing. Rule 3 closes a stopped player but spares a paused one; rule 4 closes both and
    // spares one that is playing.
    const Fall faelle[] = {{1, false, true, false}, {2, false, false, true}, {3, true, false, false},
                           {3, false, true, true},  {4, true, false, true},  {4, false, false, false},
                           {4, false, true, true}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "rule " << c.regel << " paused " << c.pausieren << " stopped " << c.stoppen);
        // A fresh player for each row, declared before the window so that it outlives it.
        player::FakePlayer spieler;
        // The class name given here is the one findWindow looks for in the next line.
        ASSERT_TRUE(spieler.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/CLASS=\"Soravel\" \"/a.mp3\"")));
        const player::WindowHandle h = spieler.findWindow(QStringLiteral("Soravel"));
        if (c.pausieren) WA::Winamp_Kommando(player::CommandPause, h);
        if (c.stoppen) WA::Winamp_Kommando(player::CommandStop, h);
        ES::Einstellung_WinAmp_beenden = c.regel;
        Soravel f;
        // Runs one timer tick by hand, as no event loop is running to fire the timer before the
        // close.
        f.Timer_Timer();
        EXPECT_TRUE(f.close());
        // A handle that no longer names a window means that the player was closed.
        EXPECT_EQ(!spieler.isWindow(h), c.geschlossen);
    }
}

TEST_F(SoravelTest, WithoutASystemTrayMinimisingKeepsTheWindowInTheTaskbar) {
    ES::Einstellung_Fenster_minimieren = 2;
    Soravel f;
    f.show();
    f.showMinimized();
    // Lets pending events run, so that a hide put off until after the state change would have
    // happened before the checks.
    QCoreApplication::processEvents();
    // The test speaks only for a platform without a tray. There a hidden window would leave the
    // user no icon to bring it back.
    ASSERT_FALSE(f.Tray_verfuegbar());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isMinimized());
}

TEST_F(SoravelTest, BeforeTheFirstDatabaseAForcedCloseAsksNothing) {
    // An empty folder stands for no database opened yet. Saving is switched on all the same, so
    // the missing folder alone must keep the close from trying to save and from asking.
    Datenbank::DB_Verzeichnis.clear();
    Datenbank::Datenbank_speichern = true;
    Soravel f;
    f.show();
    f.erzwungen_schliessen();
    EXPECT_TRUE(f.beendet());
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(SoravelTest, ThePlayerButtonsFitIntoThePanel) {
    Soravel f;
    // right() is the last pixel inside the button, so in a panel 200 wide it may be 199 at most.
    // Forward sits to the right of play, so its edge is the one that would stick out.
    EXPECT_LE(f.WinAmp_vor->geometry().right(), f.WinAmp_Frame->width() - 1);
}
