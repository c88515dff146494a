/*
 * Triggers menu actions of a real main window and checks what follows: changed settings, check
 * marks, registry contents, the song list and the windows that open. The fixture builds the window
 * over a registry file and a folder of its own, while scripted message boxes stand in for the
 * user. Settings and tables are global state shared by window and tests, so a test sets them
 * directly, triggers an action and reads them back. A scripted answer has to be queued before the
 * trigger that uses it up.
 */
#include "app/mainwindow/fenster/optionen.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fensterflags.h"
#include "app/mainwindow/fenster/markierung.h"
#include "app/mainwindow/fenster/soravel.h"
#include "tests/support/doubles/scriptedcolordialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>

#include <gtest/gtest.h>

namespace ES = Einstellungen;
using forms::ScriptedMessageBoxes;

namespace {

// Members are built in declaration order before SetUp runs, so the window exists before the tables
// are reset and the settings are read. They are destroyed in reverse, the window first, while its
// boxes, folder and registry still stand.
class OptionenTest : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        Fensterflags::reset();
        ES::setze_Registry_Basis(registry::Root::CurrentUser, QStringLiteral("Software\\Soravel"));
        ES::lese_Einstellungen({});
        // Uninstall switches this flag off, and a close writes no settings while it is off. The
        // toggle test needs it on to find its values in the registry again.
        ES::Einstellungen_speichern = true;
        Datenbank::DB_Verzeichnis = ordner.pfad();
        // No test here is about saving a database, so the closes below are left with the settings
        // alone.
        Datenbank::Datenbank_speichern = false;
        // A new window stays disabled until a database is open, and no test here opens one. The
        // display and info tests watch isEnabled() go off and on again, which tells something only
        // from an enabled start.
        f.setEnabled(true);
    }
    void TearDown() override {
        Datenbank::reset();
        Albendaten::reset();
        Fensterflags::reset();
    }
    QString Einstellung(const char* name) {
        QString text;
        ES::lese_Einstellung(QString::fromUtf8(name), text);
        return text;
    }

    testhilfen::Eigene_Registry registry_;
    testhilfen::Temp_Ordner ordner;
    ScriptedMessageBoxes boxen;
    // Has to stay the last member: its constructor may then rely on the registry, folder and boxes
    // above, and they outlive it.
    Soravel f;
};

// The captions of a menu's items in order, "-" for a separator.
QStringList Eintraege(const QMenu* m) {
    QStringList texte;
    // The text keeps its "&", so the comparisons below pin the access keys along with wording and
    // order.
    for (const QAction* a : m->actions()) texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texte;
}

} // namespace

// A submenu shows up in its parent as a plain title, so each one is compared through its own QMenu
// pointer. Whole lists are compared: an added, missing or moved entry fails.
TEST_F(OptionenTest, TheOptionsMenuHasItsTree) {
    EXPECT_EQ(Eintraege(f.OMP_Optionen),
              (QStringList{"&Listen-Einstellungen", "&Kategorien...", "&Allgemeines...", "&Winamp...",
                           "nächste &Backup-Warnung", "&Display/Tasten-Einstellungen...", "-", "&Uninstall"}));
    EXPECT_EQ(Eintraege(f.UMP_Listen_Einstellungen),
              (QStringList{"Listen-&Doppelklick...", "&Listen-Suche", "Beim suchen &ausblenden",
                           "&Alben-Titel-Liste animieren"}));
    EXPECT_EQ(Eintraege(f.UMP_Kategorie_Optionen),
              (QStringList{"&Rechtsklick...", "Anzahl &Schemas...", "Kategorie-Schema &zuweisen",
                           "Kategorie-Schema-&Kurzbeschreibung", "Kategorien beim beenden &merken",
                           "Kategorie w&echsel bestätigen"}));
    EXPECT_EQ(Eintraege(f.UMP_Allgemeines),
              (QStringList{"Lieder &Namen/Größe...", "Fenster &minimieren...", "&Farben...",
                           "System-&Tray Symbol immer sichtbar", "&Objekt unter der Maus markieren",
                           "&Position beim beenden merken", "-", "&Random-Einstellungen",
                           "&Zeit zum erhöhen der Anzahl", "Lieder &löschen in den Papierkorb"}));
    EXPECT_EQ(Eintraege(f.UMP_Fenster_minimieren), (QStringList{"nur in die &Taskleiste", "nur in den &System-Tray",
                                                                "in &beide", "-", "WinAmp &verstecken"}));
    EXPECT_EQ(Eintraege(f.UMP_Farben), (QStringList{"hervorgehobene &Kategorie...", "&automatische Kategorien...",
                                                    "&markierte Farbe...", "markierte &Listen-Farbe"}));
    QStringList oben;
    for (const QAction* a : f.menuBar()->actions()) oben << a->text();
    EXPECT_EQ(oben, (QStringList{"&Datei", "&Bearbeiten", "&Lieder", "Abs&pielen", "&Optionen", "&?"}));
    EXPECT_EQ(Eintraege(f.OMP_Bearbeiten),
              (QStringList{"&Alben-Verwaltung...", "Alben-&Verwaltung zentrieren", "Datenbank &zentrieren"}));
    EXPECT_EQ(Eintraege(f.OMP_Hilfe), (QStringList{"&Info", "Kommandozeilen-Parameter"}));
}

TEST_F(OptionenTest, TheMinimiseChoiceKeepsOneCheck) {
    f.Fenster_minimieren[3]->trigger();
    // Triggering a checkable action normally flips its check, so choosing the same entry twice
    // could leave none ticked. The second trigger must change nothing: the setting stays 3 and
    // entry 3 stays checked. The array index is the stored value, counted from 1.
    f.Fenster_minimieren[3]->trigger();
    EXPECT_EQ(ES::Einstellung_Fenster_minimieren, 3);
    EXPECT_FALSE(f.Fenster_minimieren[1]->isChecked());
    EXPECT_FALSE(f.Fenster_minimieren[2]->isChecked());
    EXPECT_TRUE(f.Fenster_minimieren[3]->isChecked());
    f.Fenster_minimieren[1]->trigger();
    EXPECT_EQ(ES::Einstellung_Fenster_minimieren, 1);
    EXPECT_TRUE(f.Fenster_minimieren[1]->isChecked());
    EXPECT_FALSE(f.Fenster_minimieren[3]->isChecked());
}

TEST_F(OptionenTest, EveryToggleInvertsItsSettingAndIsWrittenAtTheEnd) {
    // Ties a menu action to the global it controls. The name serves as the trace text that tells
    // which row failed.
    struct Fall {
        QAction* eintrag;
        bool* einstellung;
        const char* name;
    };
    const Fall faelle[] = {
        {f.Systray_always, &ES::Einstellung_System_Tray_Symbol_immer_sichtbar, "System-Tray-Symbol immer sichtbar"},
        {f.Mousemove_markierung, &ES::Einstellung_Objekt_markierung_aktiv, "Objekt markierung aktiv"},
        {f.Position_merken, &ES::Einstellung_Position_merken, "Position merken"},
        {f.Papierkorb_löschen, &ES::Einstellung_loeschen_in_den_Papierkorb, "löschen in den Papierkorb"},
        {f.Menü_Liste2_animiert, &ES::Einstellung_Alben_Liste_animiert, "Alben-Liste animiert"},
    };
    // The window was built before SetUp read the settings, so its check marks are brought in line
    // first. Without this the first comparison in the loop could fail on a stale mark.
    Optionen::zeige_Einstellungen(f);
    std::vector<bool> vorher;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fall.eintrag->isChecked(), *fall.einstellung);
        // Keeps the value from before the trigger, since the globals are overwritten twice below.
        // A setting that starts true must be false after the trigger and still false after the
        // reload.
        vorher.push_back(*fall.einstellung);
        fall.eintrag->trigger();
        EXPECT_EQ(*fall.einstellung, !vorher.back());
        EXPECT_EQ(fall.eintrag->isChecked(), !vorher.back());
    }
    // A numbered choice goes through the same close and reload as the switches.
    f.Fenster_minimieren[2]->trigger();
    ASSERT_TRUE(f.close());
    // Replaces the values in memory with those in the registry, so the loop below tests what the
    // close wrote and not what the triggers left behind.
    ES::lese_Einstellungen({});
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].name);
        EXPECT_EQ(*faelle[i].einstellung, !vorher[i]);
    }
    EXPECT_EQ(ES::Einstellung_Fenster_minimieren, 2);
}

TEST_F(OptionenTest, TheTrayOptionHidesTheIconAtOnce) {
    ES::Einstellung_System_Tray_Symbol_immer_sichtbar = true;
    // The icon is shown first, so that its absence afterwards is the work of the trigger and not
    // its starting state.
    f.SysTray->show();
    f.Systray_always->trigger();
    EXPECT_FALSE(ES::Einstellung_System_Tray_Symbol_immer_sichtbar);
    EXPECT_FALSE(f.SysTray->isVisible());
}

TEST_F(OptionenTest, SwitchingTheMarkingOffRemovesTheMarkAtOnce) {
    ES::Einstellung_Objekt_markierung_aktiv = true;
    Markierung::Mousemove_Effekt(f, 50);
    // Makes sure there is a mark to remove; otherwise the 0 below, which means no marked object,
    // would prove nothing.
    ASSERT_EQ(f.Markierungszustand.Markiertes_Objekt(), 50);
    f.Mousemove_markierung->trigger();
    EXPECT_EQ(f.Markierungszustand.Markiertes_Objekt(), 0);
}

TEST_F(OptionenTest, TheMarkingColoursComeFromTheDialogAndStayWhenItIsCancelled) {
    forms::ScriptedColorDialogs farben;
    ES::Einstellung_Markierte_Farbe = 0x00112233;
    // Queued before the trigger, because the dialog takes its answer while the action is still
    // running.
    farben.answer(0x00445566);
    f.markierte_Farbe->trigger();
    EXPECT_EQ(ES::Einstellung_Markierte_Farbe, 0x00445566);
    ASSERT_EQ(farben.asked.size(), 1);
    // The dialog has to open on the colour in force before the choice, not on the new one.
    EXPECT_EQ(farben.asked[0].initial, 0x00112233);
    ES::Einstellung_Markierte_Listen_Farbe = 0x00778899;
    // An empty optional plays the cancelled dialog: the list colour set just above must survive
    // it.
    farben.answer(std::nullopt);
    f.markierte_Listen_Farbe->trigger();
    EXPECT_EQ(ES::Einstellung_Markierte_Listen_Farbe, 0x00778899);
}

TEST_F(OptionenTest, UninstallNoKeepsEverything) {
    // Writes the settings first, so that the file has contents which a wrong deletion or rewrite
    // would change. The comparison at the end is byte for byte.
    ES::schreibe_Einstellungen();
    const QByteArray vorher = testhilfen::lies_Bytes(registry_.datei());
    boxen.answer(forms::vbNo);
    f.Uninstall->trigger();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Uninstall"));
    EXPECT_TRUE(boxen.shown[0].text.endsWith(QStringLiteral("\r\rWollen sie fortfahren?")));
    EXPECT_TRUE(ES::Einstellungen_speichern);
    EXPECT_EQ(testhilfen::lies_Bytes(registry_.datei()), vorher);
}

TEST_F(OptionenTest, UninstallYesDeletesTheKeyAndWritesNothingAtTheEnd) {
    ES::schreibe_Einstellungen();
    // Proves that the key is there beforehand; without this its absence after the trigger would
    // say nothing.
    ASSERT_TRUE(ES::Schluessel_existiert(QStringLiteral("Software\\Soravel")));
    boxen.answer(forms::vbYes);
    f.Uninstall->trigger();
    EXPECT_FALSE(ES::Schluessel_existiert(QStringLiteral("Software\\Soravel")));
    EXPECT_FALSE(ES::Einstellungen_speichern);
    // Changes a setting after the uninstall and then closes, the path that normally writes the
    // settings. The key must not come back, which is what the cleared flag is for.
    f.Position_merken->trigger();
    ASSERT_TRUE(f.close());
    EXPECT_FALSE(ES::Schluessel_existiert(QStringLiteral("Software\\Soravel")));
}

TEST_F(OptionenTest, TheCommandLineHelpListsTheSwitches) {
    f.zeige_Parameter->trigger();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Kommandozeilen-Parameter"));
    const QString& text = boxen.shown[0].text;
    // Start and end of the text are pinned, the list of switches between them is not.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Das Programm Soravel kann mit folgenden Paramtern aufgerufen werden:"
                                               "\r\rM: Das Programm startet minimiert.\rZ: ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("ausgewählt.\r\rDie Parameter müssen ohne Leerzeichen anneinander "
                                             "gereiht werden. Zum Beispiel:\r\rSoravel RAM")));
}

TEST_F(OptionenTest, TheSongsOfCategoryAllAreListedInNumberOrder) {
    Datenbank::Anzahl_Kategorien = 3;
    Datenbank::Anzahl_Lieder = 4;
    // Songs 2 and 4 get category 1, the one the action lists. Titles run against the numbers: song
    // 2 is "T3" and song 4 is "T1". Sorting by title would give 4, 2, so the expected 2, 4 shows
    // number order. Songs count from 1, list rows from 0.
    const int kategorien[] = {2, 1, 3, 1};
    for (int i = 1; i <= 4; ++i) {
        Datenbank::Lieder[static_cast<std::size_t>(i)].Kategorie = static_cast<std::uint8_t>(kategorien[i - 1]);
        Datenbank::Lieder[static_cast<std::size_t>(i)].Titel = QStringLiteral("T%1").arg(5 - i);
    }
    f.zeige_Kategorie_Alle->trigger();
    ASSERT_EQ(f.Listendaten.Anzahl(), 2);
    EXPECT_EQ(f.Listendaten.Nummer(0), 2);
    EXPECT_EQ(f.Listendaten.Nummer(1), 4);
}

TEST_F(OptionenTest, TheDisplayItemTellsFirstAndOpensTheWindowOverTheDisabledMainWindow) {
    f.Menü_Display_Setup->trigger();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Display-Einstellungen"));
    QWidget* fenster = nullptr;
    // The new window is not reached through the main window here, so it is looked up by object
    // name among the top-level widgets. Hidden ones are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Display_Setup") && w->isVisible()) fenster = w;
    // Stops the test here if nothing was found, as the pointer is used below.
    ASSERT_NE(fenster, nullptr);
    EXPECT_FALSE(f.isEnabled());
    // Closing the window has to hand control back to the main window, which would otherwise stay
    // locked.
    fenster->close();
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(OptionenTest, InfoAndExit) {
    f.zeige_Info->trigger();
    EXPECT_FALSE(f.isEnabled());
    // If no info window is found, nothing is closed and the main window stays disabled, so the
    // check after the loop also covers that the window had opened.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Infofenster") && w->isVisible()) w->close();
    EXPECT_TRUE(f.isEnabled());
    f.show();
    f.MP_Beenden->trigger();
    EXPECT_TRUE(f.beendet());
}
