/*
 * Checks the popup menus of the main window: their entries and order, how they pop up, and what
 * each entry sets off. The entries are triggered as QActions, and the effects are read from
 * scripted message, input and file dialogs, the faked player and a log of calls to the other
 * windows. Popups and the category chooser block their caller, so whatever closes them is set up
 * before they open.
 */
#include "app/mainwindow/fenster/kontextmenues.h"

#include "app/core/fenster/kontextmenue.h"
#include "app/mainwindow/fenster/start.h"
#include "tests/app/mainwindow/fenster/fenster_aufzeichnung.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

namespace {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;

// Adds to the playing fixture a recorder for the other windows and scripted input and file
// dialogs. As members of the derived class they are destroyed before the base's window f, to which
// the recorder is attached.
class Kontextmenues_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // With the playlist marked as closed, adding songs has to open its window first, and the
        // log shows that call.
        ES::Einstellung_Playlist_Status = false;
    }
    void TearDown() override { Spielfenster_Test::TearDown(); }

    // Looks an entry up by its object name. A missing one is reported with that name, and the null
    // pointer is still returned.
    QAction* Eintrag(const char* name) const {
        QAction* a = f.Kontextmenü_Fenster->Eintrag(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Gives the row in which a song is listed, as rows follow the sort order and not the song
    // numbers. The result is -1 for a song not listed, which setCurrentRow takes as no selection.
    int Zeile_von(int lied) const {
        for (int i = 0; i < f.Liste->count(); ++i)
            if (Liederliste::Lied_Nr(f, i) == lied) return i;
        return -1;
    }

    // The later windows as far as the popup menus and the song operations reach them.
    aufgezeichnet::Alle_Fenster aufzeichnung{f};
    forms::ScriptedInputBoxes eingaben;
    forms::ScriptedFileDialogs dateien;
};

// The lines of a menu as "name=caption", separators as "name|-", check marks as a trailing " ✓".
QStringList Zeilen(const QMenu* m) {
    QStringList z;
    for (const QAction* a : m->actions()) {
        if (a->isSeparator())
            z << a->objectName() + QStringLiteral("|-");
        else
            z << a->objectName() + QLatin1Char('=') + a->text() + (a->isCheckable() ? QStringLiteral(" ✓") : QString());
    }
    return z;
}

// The table is in the order of the menu bar. For each menu the test compares the caption and the
// entries, then pops it up by its position and notes the object name of the window that appeared.
TEST_F(Kontextmenues_Test, EveryMenuPopsUpByItsPositionWithItsEntriesInOrder) {
    const struct {
        const char* name;
        const char* text;
        QStringList zeilen;
    } menues[] = {
        {"OMP_SysTray",
         "SysTrayMenü",
         {"zeige_Datenbank=&Datenbank-Fenster anzeigen", "SysTray_Strich1|-", "Random=nächstes/Zufalls-Lied &starten",
          "Random_Play=&Random-Autoplay ✓", "Album_starten=&Album starten", "Winamp_Pause=Winamp &Pause/Weiter",
          "WinAmp_verstecken=WinAmp &verstecken ✓", "SysTray_Strich2|-", "UMP_Kategorien=&Kategorien...",
          "Systray_Kategorie_Strich1|-", "UMP_Kategorie_Schemas=Schemas...", "SysTray_Strich3|-", "Ende=Be&enden"}},
        {"OMP_LiederListe",
         "LiederListeMenü",
         {"Lied_starten=&starten",
          "LiederListe_Strich1|-",
          "akopieren=aktuelles kopieren",
          "alöschen=aktuelles löschen",
          "aeinlesen=aktuelles Name/Größe/Zeit einlesen",
          "aKategorie=aktuelles Kategorie ändern",
          "aAnzahl=aktuelles Anzahl Reset",
          "aPlaylist=aktuelles zur Playlist hinzufügen",
          "aLied_Info=aktuelles Info",
          "aLied_tauschen=aktuelles austauschen",
          "LiederListe_Strich2|-",
          "lkopieren=alle kopieren",
          "llöschen=alle löschen",
          "leinlesen=alle Namen/Größen/Zeiten einlesen",
          "lKategorie=alle Kategorie ändern",
          "lAnzahl=alle Anzahl Reset",
          "lDurchschnitts_Anzahl=alle Durchschnitts-Anzahl",
          "lAnzahl_ändern=alle Anzahl ändern",
          "lPlaylist=alle zur Playlist hinzufügen",
          "lAlbum=alle zum aktuellen Album hinzufügen",
          "ASCII_Datei=Liedernamen in Datei ausgeben"}},
        {"OMP_Playlist",
         "PlaylistMenü",
         {"Playlist_starten=Playlist &starten", "Palöschen=aktuelles löschen", "Playlist_Strich1|-",
          "Pllöschen=alle löschen"}},
        {"OMP_Kategorien",
         "KategorienMenü",
         {"Kat_oben=Reihenfolge nach &oben", "Kat_unten=Reihenfolge nach &unten", "Kategorien_Strich1|-",
          "Kat_löschen=&löschen"}},
        {"OMP_neueLieder1",
         "neueLiederMenü1",
         {"NL1_hinzufügen=&dieses hinzufügen", "NL1_alle_hinzufügen=&alle hinzufügen",
          "NL1_Tags_lesen=MP3-&Tags lesen"}},
        {"OMP_neueLieder2",
         "neueLiederMenü2",
         {"NL2_löschen=&dieses nicht hinzufügen", "NL2_lösche_alle=&alle nicht hinzufügen"}},
        {"OMP_Alben_Verwaltung",
         "Alben_Verwaltung",
         {"AV_oben=Position nach &oben", "AV_Menü_Strich1|-", "AV_Lied_starten=Lied &starten",
          "AV_Lied_löschen=Lied &löschen", "AV_Menü_Strich2|-", "AV_unten=Position nach &unten"}},
        {"DJModus_Playlist_laden", "DJModus_Playlist_laden", {"DJM_Playlist=Playlist laden", "DJM_Album=Album laden"}},
    };
    Kontextmenüs* k = f.Kontextmenü_Fenster.get();
    EXPECT_FALSE(k->isVisible());
    const QList<QAction*> leiste = k->menuBar()->actions();
    // An assertion, because the loop below indexes the list up to 7.
    ASSERT_EQ(leiste.size(), 8);
    // Positions count from 1 while the table and the action list count from 0, hence pos - 1.
    // Position 2, for example, has to pop up OMP_LiederListe.
    for (int pos = 1; pos <= 8; ++pos) {
        const auto& soll = menues[pos - 1];
        const QAction* oben = leiste[pos - 1];
        EXPECT_FALSE(oben->isVisible()) << soll.name;
        EXPECT_EQ(oben->text(), QString::fromUtf8(soll.text));
        EXPECT_EQ(Zeilen(oben->menu()), soll.zeilen) << soll.name;

        QString gezeigt;
        // Set up before the popup call, which returns only when the menu is closed. The callback
        // notes the menu's name and closes it with Escape.
        testhilfen::am_modalen_Dialog([&](QWidget* w) {
            gezeigt = w->objectName();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(Kontextmenü::zeige_Kontextmenue(k, static_cast<std::int16_t>(pos)), 1);
        EXPECT_EQ(gezeigt, QString::fromUtf8(soll.name));
    }
    // The category and scheme entries sit in their submenus.
    EXPECT_EQ(k->UMP_Kategorien->actions().size(), 20);
    // The arrays KM_Kategorie and KM_Schema count from 1 and the action lists from 0, so action 1
    // is category 2 and action 8 is scheme 9.
    EXPECT_EQ(k->UMP_Kategorien->actions()[1], k->KM_Kategorie[2]);
    EXPECT_TRUE(k->KM_Kategorie[2]->isCheckable());
    EXPECT_EQ(k->UMP_Kategorie_Schemas->actions().size(), 9);
    EXPECT_EQ(k->UMP_Kategorie_Schemas->actions()[8], k->KM_Schema[9]);
}

// Both ways to a popup are tried: the tray icon's signal, emitted by hand so that no real tray is
// needed, and a right press in the song list.
TEST_F(Kontextmenues_Test, TheTrayAndTheSongListPopUpTheirMenus) {
    Start::verbinde_SysTray(f);
    QString gezeigt;
    const auto merke = [&](QWidget* w) {
        gezeigt = w->objectName();
        QTest::keyClick(w, Qt::Key_Escape);
    };
    testhilfen::am_modalen_Dialog(merke);
    Q_EMIT f.SysTray->activated(QSystemTrayIcon::Context);
    EXPECT_EQ(gezeigt, QStringLiteral("OMP_SysTray"));

    // Cleared so that the name left from the tray menu cannot stand in for the second popup.
    gezeigt.clear();
    testhilfen::am_modalen_Dialog(merke);
    // The press goes to the viewport, since that is the widget in which a list view receives its
    // mouse events.
    QTest::mousePress(f.Liste->viewport(), Qt::RightButton, {}, f.Liste->visualItemRect(f.Liste->item(0)).center());
    EXPECT_EQ(gezeigt, QStringLiteral("OMP_LiederListe"));
}

// Runs each song entry from the same starting state, turns everything it caused into short texts
// and compares them with the table. Answering No stops the entries that ask at their question, so
// the question's title is all they leave behind.
TEST_F(Kontextmenues_Test, TheSongMenuRunsTheOperationOfEachEntry) {
    // What each entry does first with song 3 selected and every question answered No.
    const struct {
        // The expected texts stand in the order in which they are gathered below, not in the order
        // of the events. Starting song 3 raises its count from 7 to 8, and the reset brings it to
        // 0.
        const char* eintrag;
        QStringList soll;
    } faelle[] = {
        {"Lied_starten", {"gestartet 3", "Anzahl 8"}},
        {"akopieren", {"Dateiwahl"}},
        {"alöschen", {"Meldung Lied löschen"}},
        {"aeinlesen", {"neu eingelesen"}},
        {"aKategorie", {"Kategorie_Wahl"}},
        {"aAnzahl", {"Anzahl 0"}},
        {"aPlaylist", {"zeige_Playlistfenster", "Playlist_add_Lied(3)"}},
        {"aLied_Info", {"Meldung Lied-Info"}},
        {"aLied_tauschen", {"Meldung Lied austauschen"}},
        {"lkopieren", {"Meldung Lieder kopieren"}},
        {"llöschen", {"Meldung Lieder löschen"}},
        {"leinlesen", {"Meldung Name/Größe einlesen"}},
        {"lKategorie", {"Meldung Kategorie ändern"}},
        {"lAnzahl", {"Meldung Anzahl Reset"}},
        {"lDurchschnitts_Anzahl", {"Meldung Durchschnitts-Anzahl"}},
        {"lAnzahl_ändern", {"Eingabe Anzahl ändern", "Meldung Anzahl ändern"}},
        {"lPlaylist",
         {"zeige_Playlistfenster", "Playlist_add_Lied(1)", "Playlist_add_Lied(2)", "Playlist_add_Lied(3)",
          "Playlist_add_Lied(4)", "Playlist_add_Lied(5)"}},
        {"lAlbum", {"Meldung zum Album hinzufügen"}},
    };
    // The category chooser waits for a choice; closing it chooses none.
    QStringList fenster;
    // The chooser runs inside trigger(), so the test cannot close it from the next statement. The
    // timer keeps firing in the chooser's own event loop, looks for the window every 5 ms, notes
    // its name and closes it.
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        if (QWidget* w = testhilfen::Fenster_namens(QStringLiteral("Kategorie_Wahl"))) {
            fenster << w->objectName();
            w->close();
        }
    });
    schliesser.start(5);
    // A stock of answers large enough for every question the entries ask.
    for (int i = 0; i < 100; ++i) boxen.answer(forms::vbNo);
    // A reference into the table, so it shows what the entries change. The count 7 and the size
    // 999 are marks: any other value afterwards means that the entry wrote to the song.
    Datenbank::Lied& lied = Datenbank::Lieder[3];
    lied.Anzahl = 7;
    lied.Dateigröße = 999;
    const Datenbank::Lied vorher = lied;
    for (const auto& fall : faelle) {
        // Restores the song before the list is built anew, so that no entry sees the effects of
        // the one before it. Selecting song 3 has to come after the rebuild, because its row is
        // looked up in the new list.
        lied = vorher;
        Liederliste::aktualisiere_Liste(f);
        f.Liste->setCurrentRow(Zeile_von(3));
        boxen.shown.clear();
        eingaben.asked.clear();
        dateien.asked.clear();
        // gestartet() reads the player's starts, so they too are emptied for each entry.
        fake.starts.clear();
        aufzeichnung.log.clear();
        fenster.clear();

        Eintrag(fall.eintrag)->trigger();

        QStringList ist = fenster;
        for (const auto& e : eingaben.asked) ist << QStringLiteral("Eingabe ") + e.title;
        if (!dateien.asked.isEmpty()) ist << QStringLiteral("Dateiwahl");
        for (const auto& m : boxen.shown) ist << QStringLiteral("Meldung ") + m.caption;
        for (int n : gestartet()) ist << QStringLiteral("gestartet %1").arg(n);
        ist << aufzeichnung.log;
        // Only deviations from the marks are added, so an entry that leaves the song alone
        // contributes no text here.
        if (lied.Anzahl != 7) ist << QStringLiteral("Anzahl %1").arg(lied.Anzahl);
        if (lied.Dateigröße != 999) ist << QStringLiteral("neu eingelesen");
        // Joined into one string, so that a failure shows the whole sequence next to the entry's
        // name.
        EXPECT_EQ(ist.join(QStringLiteral(" | ")), fall.soll.join(QStringLiteral(" | "))) << fall.eintrag;
        // With every question answered No, the deleting entries must leave all five songs in
        // place.
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 5) << fall.eintrag;
    }
}

// Qt flips a checkable action's own mark before it emits triggered. The entry therefore has to
// take its new state from the check box and then set its mark to match.
TEST_F(Kontextmenues_Test, TheTogglesReadTheirBoxNotTheirOwnCheckMark) {
    Kontextmenüs* k = f.Kontextmenü_Fenster.get();
    const struct {
        const char* name;
        QAction* eintrag;
        QCheckBox* box;
    } faelle[] = {
        {"Random_Play", k->Random_Play, f.Autoplay},
        {"KM_Kategorie(3)", k->KM_Kategorie[3], f.zeige_Kategorie[3]},
    };
    for (const auto& fall : faelle) {
        // A mark that disagrees with the box does not decide.
        ASSERT_FALSE(fall.box->isChecked()) << fall.name;
        // Mark on, box off. The trigger turns the mark off first; the handler sees the unchecked
        // box, checks it and puts the mark back on. A handler that trusted the mark would leave
        // the box off.
        fall.eintrag->setChecked(true);
        fall.eintrag->trigger();
        EXPECT_TRUE(fall.box->isChecked()) << fall.name;
        EXPECT_TRUE(fall.eintrag->isChecked()) << fall.name;
        // Now box and mark agree, and the same path switches both off.
        fall.eintrag->trigger();
        EXPECT_FALSE(fall.box->isChecked()) << fall.name;
        EXPECT_FALSE(fall.eintrag->isChecked()) << fall.name;
        // A click on the box itself moves the mark too.
        fall.box->click();
        EXPECT_TRUE(fall.eintrag->isChecked()) << fall.name;
    }
    // The box's own handler ran: autoplay is on and the list shows category 3 only.
    EXPECT_EQ(f.Zufallslied_starten->text(), QStringLiteral("&nächstes"));
    // Category 3 has replaced the first box, and as none of the songs belongs to it the list is
    // empty.
    EXPECT_FALSE(f.zeige_Kategorie[1]->isChecked());
    EXPECT_EQ(f.Liste->count(), 0);
}

// With autoplay on and random play off, the entry takes the song after the selected row, song 2
// after row 0. In the other two cases the random rule decides, and without autoplay it does so
// even though random play is off.
TEST_F(Kontextmenues_Test, TheNextOrRandomEntryFollowsAutoplayAndRandomPlay) {
    // Song 5 is the least played: the random rule takes it.
    lege_Lieder_an(5, {3, 3, 3, 3, 0});
    ES::Einstellung_Random_Einstellung = 10;
    const struct {
        bool autoplay;
        bool zufall;
        int lied;
    } faelle[] = {{true, false, 2}, {true, true, 5}, {false, false, 5}};
    for (const auto& fall : faelle) {
        f.Autoplay->setChecked(fall.autoplay);
        f.Autoplay_Random->setChecked(fall.zufall);
        // The list order counts from the selection, so each case has to start from the first row
        // again.
        f.Liste->setCurrentRow(0);
        fake.starts.clear();
        Eintrag("Random")->trigger();
        EXPECT_EQ(gestartet(), QList<int>({fall.lied})) << fall.autoplay << fall.zufall;
    }
}

// The flag decides, not the handle: with a handle set but the flag off, no message leaves. Once a
// song plays, the same entry sends its command exactly once.
TEST_F(Kontextmenues_Test, PauseSendsNothingWithoutThePlayerWindow) {
    // A handle left over from a player that is gone does not count.
    WA::WinAmp_hWnd = 4711;
    WA::WinAmp_vorhanden_Flag = false;
    Eintrag("Winamp_Pause")->trigger();
    EXPECT_TRUE(fake.messages.isEmpty());

    spiele(1);
    ASSERT_TRUE(WA::WinAmp_vorhanden_Flag);
    Eintrag("Winamp_Pause")->trigger();
    EXPECT_EQ(Kommandos(40046), 1);
}

// Covers three tray entries in turn. The last one closes the main window, so it has to come at the
// end.
TEST_F(Kontextmenues_Test, TheTrayEntriesForTheWindowThePlayerAndTheEnd) {
    Kontextmenüs* k = f.Kontextmenü_Fenster.get();
    // Hiding the player: the mark shows the setting from the start, and both marks follow it.
    ES::Einstellung_WinAmp_verstecken = true;
    Fernsteuerung_Panel::zeige_Einstellungen(f);
    EXPECT_TRUE(k->WinAmp_verstecken->isChecked());
    // The value is true here. The tray entry turns it off and the main window's menu entry turns
    // it on again, and each time the mark of the other menu is checked too.
    const bool versteckt = ES::Einstellung_WinAmp_verstecken;
    k->WinAmp_verstecken->trigger();
    EXPECT_EQ(ES::Einstellung_WinAmp_verstecken, !versteckt);
    EXPECT_EQ(k->WinAmp_verstecken->isChecked(), !versteckt);
    EXPECT_EQ(f.Menü_WinAmp_verstecken->isChecked(), !versteckt);
    f.Menü_WinAmp_verstecken->trigger();
    EXPECT_EQ(k->WinAmp_verstecken->isChecked(), versteckt);

    // The window comes back from the tray, with the playlist when it was open.
    f.setWindowState(Qt::WindowMinimized);
    ES::Einstellung_Playlist_Status = true;
    Eintrag("zeige_Datenbank")->trigger();
    EXPECT_FALSE(f.windowState() & Qt::WindowMinimized);
    // The playlist window follows every change of the main window's state.
    aufzeichnung.log.removeAll(QStringLiteral("Playlist_Fensterzustand"));
    EXPECT_EQ(aufzeichnung.log, QStringList{QStringLiteral("zeige_Playlistfenster")});

    // The end closes the main window.
    Datenbank::Datenbank_speichern = false;
    // With saving of the database and the settings both switched off, the close has nothing to
    // write.
    ES::Einstellungen_speichern = false;
    Eintrag("Ende")->trigger();
    EXPECT_TRUE(f.beendet());
}

} // namespace
