/*
 * Checks how the entries of the main window reach windows that are made separately. The first test
 * triggers menu entries, popup entries and a button while those windows do not exist and expects
 * no message box, no start and no message to the player. The second sets up Programmfenster on the
 * same main window and follows the statistics window, found among the top-level widgets, through
 * its first and second use.
 */
#include "app/mainwindow/fenster/anbindungen.h"

#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/fenster_aufzeichnung.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace {

class Anbindungen_Test : public spielen::Spielfenster_Test {
protected:
    // The setting is static and would carry over into later tests. Resetting it here also covers a
    // test that an ASSERT has ended early.
    void TearDown() override {
        Einstellungen::Einstellung_Playlist_Status = false;
        Spielfenster_Test::TearDown();
    }
};

} // namespace

TEST_F(Anbindungen_Test, TheEntriesOfWindowsThatAreNotBuiltDoNothing) {
    // The main window's entries, its buttons and the popup menus of the later windows.
    const char* const eintraege[] = {"zeige_Playlist",
                                     "Menü_add_to_Playlist",
                                     "Lieder_add_to_Playlist",
                                     "zentriere_Playlist",
                                     "starte_DJ_Modus",
                                     "starte_DJ_Modus_alt",
                                     "Statistik_anzeigen",
                                     "zeige_Ignorieren_Liste",
                                     "ASCII_Datei",
                                     "zeige_Alben_Verwaltung",
                                     "Alben_Verwaltung_zentrieren",
                                     "Menü_starte_Album",
                                     "Vergleichsdatei_erstellen",
                                     "Datenbank_vergleichen",
                                     "Menü_Live_abgleich",
                                     "Kategorie_abgleich",
                                     "Check_DB",
                                     "Datenbank_auflösen"};
    // These are looked up through Kontextmenü_Fenster, not among the children of the main window.
    const char* const menues[] = {"Playlist_starten", "Pllöschen", "AV_Lied_löschen", "AV_oben",
                                  "Album_starten",    "DJM_Album", "ASCII_Datei"};
    const char* const knoepfe[] = {"add_to_Playlist"};
    // Gives entries that work on the selected song a song to work on.
    f.Liste->setCurrentRow(0);
    // A playlist window that is said to be open would be placed by its centring.
    Einstellungen::Einstellung_Playlist_Status = true;
    // The recorders are not cleared between entries, so once one entry has left a trace, the later
    // ones fail as well; the first name reported is the one to look at.
    const auto pruefe = [&](const char* name) {
        EXPECT_TRUE(boxen.shown.isEmpty()) << name;
        EXPECT_TRUE(fake.starts.isEmpty()) << name;
        EXPECT_TRUE(fake.messages.isEmpty()) << name;
        EXPECT_TRUE(f.isEnabled()) << name;
    };
    for (const char* name : eintraege) {
        QAction* a = f.findChild<QAction*>(QString::fromUtf8(name));
        // A renamed entry must end the test here, before the null pointer is used.
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        pruefe(name);
    }
    for (const char* name : menues) {
        QAction* a = f.Kontextmenü_Fenster->Eintrag(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        pruefe(name);
    }
    for (const char* name : knoepfe) {
        QPushButton* k = f.findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(k, nullptr) << name;
        k->click();
        pruefe(name);
    }
}

TEST_F(Anbindungen_Test, AWindowMadeOnFirstUseTakesThatChoiceAndEveryLaterOneOnce) {
    // Needs a name to live until the end of the test; a temporary would be gone before the first
    // trigger.
    const Programmfenster start(f);
    // Looks afresh at each call and gives null if there is no such window. The cast gives both
    // returns the same type, which the deduced return type demands.
    const auto statistik = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Statistik")) return w;
        return static_cast<QWidget*>(nullptr);
    };
    EXPECT_EQ(statistik(), nullptr) << "not made at start";
    f.Statistik_anzeigen->trigger();
    QWidget* w = statistik();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The statistics disable the main window while they are open; closing gives it back.
    EXPECT_FALSE(f.isEnabled());
    w->close();
    EXPECT_TRUE(f.isEnabled());
    // The second choice reaches the same window through its own connection, once.
    f.Statistik_anzeigen->trigger();
    // The same pointer shows that closing kept the window and the second choice made no new one.
    EXPECT_EQ(statistik(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(f.isEnabled());
    w->close();
}
