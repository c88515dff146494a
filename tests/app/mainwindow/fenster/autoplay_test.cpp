/*
 * Checks autoplay on the main window f with a fake player, a test clock and scripted random
 * numbers. Most of the play tests move the clock and call the window's timer through tick(), then
 * compare the songs that gestartet() lists. Others call the click handlers directly, for the
 * random draw, the random playlist, the automatic change of category and the settings. Random
 * numbers and dialog answers are queued and used up in order, so they must be in place before the
 * call.
 */
#include "app/mainwindow/fenster/autoplay.h"

#include "app/core/windows_tools.h"
#include "tests/app/mainwindow/fenster/fenster_aufzeichnung.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedinputboxes.h"

#include <QFile>
#include <QPushButton>
#include <QTabBar>

namespace {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;

class Autoplay_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // Sends the playlist file into a temporary folder instead of the user's data folder.
        qputenv("XDG_DATA_HOME", daten.pfad().toUtf8());
        // Box and setting are both switched off, so that the songs follow in list order.
        f.Autoplay_Random->setChecked(false);
        ES::Einstellung_Random_Autoplay = false;
    }
    void TearDown() override {
        // The environment belongs to the whole process, so it has to be cleaned up for the tests
        // that follow.
        qunsetenv("XDG_DATA_HOME");
        Spielfenster_Test::TearDown();
    }
    // Half a second passes before the timer runs, so the tick sees a player that has moved on.
    void tick() {
        Sekunden(0.5);
        f.Timer_Timer();
    }
    testhilfen::Temp_Ordner daten;
};

TEST_F(Autoplay_Test, AStopStartsTheNextSongAPauseDoesNot) {
    f.Autoplay->setChecked(true);
    EXPECT_EQ(f.Zufallslied_starten->text(), QStringLiteral("&nächstes"));
    // Without a player the first tick starts the first row; the start's own tick starts nothing more.
    tick();
    EXPECT_EQ(gestartet(), QList<int>({1}));
    tick();
    EXPECT_EQ(gestartet(), QList<int>({1}));
    // A stopped player counts as a song that has ended, so the next tick goes on to song 2.
    Fernsteuerung_Panel::WinAmp_Stop_Click(f);
    tick();
    EXPECT_EQ(gestartet(), QList<int>({1, 2}));
    Fernsteuerung_Panel::Winamp_Pause_Click(f);
    // Three seconds of pause: unlike a stop, a paused song is not over.
    for (int i = 0; i < 6; ++i) tick();
    EXPECT_EQ(gestartet(), QList<int>({1, 2}));
    // A song that plays to its end is followed by the next one.
    Fernsteuerung_Panel::Winamp_Pause_Click(f);
    // Carries song 3's predecessor past its end.
    Sekunden(181);
    tick();
    EXPECT_EQ(gestartet(), QList<int>({1, 2, 3}));
    EXPECT_EQ(Datenbank::Lieder[3].Anzahl, 1);
}

TEST_F(Autoplay_Test, ATickInsideARunningTickOnlyPollsThePlayer) {
    f.Autoplay->setChecked(true);
    // Marks a tick as already running, as when the timer fires again while a tick is still at
    // work.
    ASSERT_TRUE(f.Panelzustand.Tick_beginnen());
    f.Timer_Timer();
    EXPECT_TRUE(gestartet().isEmpty());
    // The waiting start must not be used up by the inner tick, or the next proper one would start
    // nothing.
    EXPECT_TRUE(f.autoplay.wartet());
    f.Panelzustand.Tick_beenden();
    f.Timer_Timer();
    EXPECT_EQ(gestartet(), QList<int>({1}));
    EXPECT_TRUE(WA::WinAmp_vorhanden_Flag);
}

TEST_F(Autoplay_Test, FourTicksWithoutAPlayerSwitchAutoplayOff) {
    spiele(1);
    f.Autoplay->setChecked(true);
    tick(); // the player plays: the waiting start is used up
    // From here the player's window is gone. Three ticks are tolerated, the fourth switches off.
    fake.endInstance(WA::WinAmp_hWnd);
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_TRUE(f.Autoplay->isChecked());
    tick();
    EXPECT_FALSE(f.Autoplay->isChecked());
    EXPECT_EQ(f.Zufallslied_starten->text(), QStringLiteral("&Random"));
    // Song 1 comes from spiele; the failed ticks started nothing.
    EXPECT_EQ(gestartet(), QList<int>({1}));
}

TEST_F(Autoplay_Test, AnEmptyListSwitchesAutoplayOff) {
    f.Liste->clear();
    // The rows and the data behind them are separate and have to be emptied together.
    f.Listendaten.leeren();
    f.Autoplay->setChecked(true);
    tick();
    EXPECT_FALSE(f.Autoplay->isChecked());
    EXPECT_TRUE(gestartet().isEmpty());
}

TEST_F(Autoplay_Test, InListOrderTheLastRowLeadsBackToTheFirstWithoutAStart) {
    f.Autoplay->setChecked(true);
    // The last of five rows. The first click just moves to row 0, the second goes on to row 1 and
    // starts song 2.
    f.Liste->setCurrentRow(4);
    Autoplay::Zufallslied_starten_Click(f);
    EXPECT_EQ(f.Liste->currentRow(), 0);
    EXPECT_TRUE(gestartet().isEmpty());
    Autoplay::Zufallslied_starten_Click(f);
    EXPECT_EQ(gestartet(), QList<int>({2}));
}

TEST_F(Autoplay_Test, TheRandomRulePrefersTheLeastPlayedAndSelectsTheSong) {
    // Songs 7, 3 and 9 are played least, in this order.
    lege_Lieder_an(10, {5, 6, 1, 7, 8, 9, 4, 5, 2, 6});
    // Takes the place of the 4 given above, so the order by count is song 7 with 0, song 3 with 1
    // and song 9 with 2.
    Datenbank::Lieder[7].Anzahl = 0;
    ES::Einstellung_Random_Einstellung = 25; // 2.5 of 10 songs
    // The draw is r * 2.5, cut to a whole number: 0.39 gives 0.975 and the first song, 0.41 gives
    // 1.025 and the second, 0.81 gives 2.025 and the third. Song 9 thus has half the chance of the
    // other two.
    const struct {
        double r;
        int lied;
    } faelle[] = {{0.0, 7}, {0.39, 7}, {0.41, 3}, {0.79, 3}, {0.81, 9}, {0.999, 9}};
    for (const auto& fall : faelle) {
        zufall.push(fall.r);
        EXPECT_EQ(Autoplay::waehle_Zufallslied(f), fall.lied) << fall.r;
        // The draw also selects the row of the song.
        EXPECT_EQ(Liederliste::Lied_Nr(f, f.Liste->currentRow()), fall.lied);
    }
}

TEST_F(Autoplay_Test, ARecentSongIsTakenOnlyWhen101DrawsHitRecentSongs) {
    ES::Einstellung_Random_Einstellung = 40; // two of five songs
    // Enters song 1 as recently started; the list counts from 1 and needs its length set as well.
    Lied_Dienste::Gestartete_Lieder[1] = 1;
    Lied_Dienste::Anzahl_gestartete_Lieder = 1;
    // A hundred draws hit the recent song 1. The next is 0.9 * 2 = 1.8, which gives the second
    // song and is still accepted.
    for (int i = 0; i < 100; ++i) zufall.push(0.0);
    zufall.push(0.9);
    EXPECT_EQ(Autoplay::waehle_Zufallslied(f), 2);
    // One hit more, and song 1 is taken in spite of being recent; the 0.9 behind it would have
    // given song 2.
    for (int i = 0; i < 101; ++i) zufall.push(0.0);
    zufall.push(0.9);
    EXPECT_EQ(Autoplay::waehle_Zufallslied(f), 1);
}

TEST_F(Autoplay_Test, EqualCountsTakeTheLowerNumberFirst) {
    lege_Lieder_an(5, {3, 1, 3, 1, 2});
    ES::Einstellung_Random_Einstellung = 10; // under one song: always the first
    // Ten percent of five songs is 0.5, and 0.99 * 0.5 still lies below 1. Songs 2 and 4 both have
    // the lowest count, and 2 comes first.
    zufall.push(0.99);
    EXPECT_EQ(Autoplay::waehle_Zufallslied(f), 2);
}

TEST_F(Autoplay_Test, ARandomPlaylistOfFiveFromThreeSongsHoldsEachOnce) {
    lege_Lieder_an(3);
    forms::ScriptedInputBoxes eingaben;
    eingaben.answer(QStringLiteral("5"));
    boxen.answer(forms::vbOK);
    // The first answer closes the notice about the three songs. This one declines the playlist
    // window, so the list goes to a file and to the player.
    boxen.answer(forms::vbNo);
    zufall.push(0.9);
    zufall.push(0.9);
    Autoplay::Zufalls_Playlist_Click(f);
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es sind nur 3 Lieder in der Liste vorhanden!"));
    EXPECT_EQ(eingaben.asked[0].preset, QStringLiteral("3"));
    QFile datei(Lied_Dienste::Playlist_Datei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The order is random, so the paths are compared as a set. A set hides repeats, which is why
    // the number of lines is checked as well.
    EXPECT_EQ(QSet<QString>(zeilen.begin(), zeilen.end()), QSet<QString>({Pfad(1), Pfad(2), Pfad(3)}));
    EXPECT_EQ(zeilen.size(), 3);
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_TRUE(fake.starts[0].arguments.contains(QStringLiteral("Soravel-Playlist.M3U")));
}

TEST_F(Autoplay_Test, ARandomPlaylistForThePlaylistWindowStartsANewOne) {
    lege_Lieder_an(3);
    aufgezeichnet::Alle_Fenster fenster{f};
    forms::ScriptedInputBoxes eingaben;
    eingaben.answer(QStringLiteral("2"));
    // Yes sends the songs to the playlist window instead of the player.
    boxen.answer(forms::vbYes);
    Autoplay::Zufalls_Playlist_Click(f);
    // The window must be shown and its list begun anew before songs are added.
    EXPECT_EQ(fenster.log.mid(0, 2),
              QStringList({QStringLiteral("zeige_Playlistfenster"), QStringLiteral("Playlist_Neu")}));
    EXPECT_EQ(fenster.playlist.Lieder.size(), 2);
    // One entry for each song: both are added without a question.
    EXPECT_EQ(fenster.playlist.Nachfragen, QList<bool>({false, false}));
    EXPECT_TRUE(fake.starts.isEmpty());

    // A playlist that was not started anew (the user kept the old one) takes no songs.
    fenster.playlist.Neu_gelingt = false;
    fenster.log.clear();
    eingaben.answer(QStringLiteral("2"));
    boxen.answer(forms::vbYes);
    Autoplay::Zufalls_Playlist_Click(f);
    EXPECT_EQ(fenster.log.last(), QStringLiteral("Playlist_Neu"));
    // These two are still from the first run.
    EXPECT_EQ(fenster.playlist.Lieder.size(), 2);
}

TEST_F(Autoplay_Test, AnUnwritablePlaylistIsReportedAndNothingStarts) {
    // Points to a plain file, so no folder for the playlist can be made below it.
    qputenv("XDG_DATA_HOME", (daten.pfad() + QStringLiteral("datei")).toUtf8());
    testhilfen::schreibe_Bytes(daten.pfad() + QStringLiteral("datei"), "x");
    forms::ScriptedInputBoxes eingaben;
    eingaben.answer(QStringLiteral("2"));
    boxen.answer(forms::vbNo);
    Autoplay::Zufalls_Playlist_Click(f);
    // The question about the playlist window comes first, then the error.
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Es ist ein Fehler beim schreiben der Playlist aufgetreten!"));
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Random-MP3-Playlist"));
    EXPECT_TRUE(fake.starts.isEmpty());
}

TEST_F(Autoplay_Test, TheAutomaticChangeDrawsOnlyAmongTheCategoriesNotShown) {
    // Songs in the categories 2, 3 and 4.
    Datenbank::Lieder[2].Kategorie = 3;
    Datenbank::Lieder[3].Kategorie = 4;
    Listenaufbau::Auswahl behalten{};
    behalten[2] = behalten[3] = true;
    // Kept are 2 and 3. With 2 shown, 3 is the one category free to be drawn, and the song given
    // category 3 above is the one row of the list.
    f.autoplay.merke_Auto_Kategorien(behalten, Datenbank::Anzahl_Kategorien);
    f.zeige_Kategorie[2]->setChecked(true);
    zufall.push(0.0);
    Autoplay::wechsle_Kategorie_automatisch(f);
    EXPECT_TRUE(f.zeige_Kategorie[3]->isChecked());
    EXPECT_FALSE(f.zeige_Kategorie[2]->isChecked());
    EXPECT_EQ(f.Liste->count(), 1);
    // All of the set shown by hand: nothing changes.
    f.zeige_Kategorie[2]->setChecked(true);
    // Both kept categories are shown, so none is free and the selection stays.
    Autoplay::wechsle_Kategorie_automatisch(f);
    EXPECT_TRUE(f.zeige_Kategorie[2]->isChecked());
    EXPECT_TRUE(f.zeige_Kategorie[3]->isChecked());
    // A click of the user afterwards rebuilds the list again.
    EXPECT_TRUE(f.Kategorienzustand.Klick_aktiv());
}

TEST_F(Autoplay_Test, WithOneCategoryInTheSetTheTickAlternates) {
    // Every ended song is to bring a change, so one stop is enough.
    ES::Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder = 1;
    f.zeige_Kategorie[1]->setChecked(false);
    f.zeige_Kategorie[3]->setChecked(true);
    f.Autoplay->setChecked(true);
    f.auto_Kat_Wechsel->setChecked(true);
    // Only category 3 is shown.
    EXPECT_TRUE(f.zeige_Kategorie[3]->isChecked());
    EXPECT_FALSE(f.zeige_Kategorie[2]->isChecked());
    spiele(1);
    Fernsteuerung_Panel::WinAmp_Stop_Click(f);
    // The single kept category is already shown, so there is no other to change to; the tick turns
    // to the rest instead.
    tick();
    // Everything but 3 and "Alle".
    EXPECT_FALSE(f.zeige_Kategorie[3]->isChecked());
    EXPECT_FALSE(f.zeige_Kategorie[1]->isChecked());
    EXPECT_TRUE(f.zeige_Kategorie[2]->isChecked());
    EXPECT_TRUE(f.zeige_Kategorie[4]->isChecked());
}

TEST_F(Autoplay_Test, TheSettingsDialogsKeepTheOldValueOnInvalidInput) {
    forms::ScriptedInputBoxes eingaben;
    ES::Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder = 5;
    // Zero songs is below the range. The message names the value that stays in force.
    eingaben.answer(QStringLiteral("0"));
    Autoplay::auto_Kat_Wechsel_Setup_Click(f);
    EXPECT_EQ(ES::Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder, 5);
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("Ungültige Eingabe!\r\rDer alte Wert von 5 Liedern wurde beibehalten."));
    ES::Einstellung_Random_Einstellung = 25;
    eingaben.answer(QStringLiteral("101"));
    Autoplay::Random_Prozent_Click(f);
    EXPECT_EQ(ES::Einstellung_Random_Einstellung, 25);
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Ungültiger Wert, der alte Wert 25% wird beibehalten."));
    // 100 is the highest percentage accepted, 101 was one too many.
    eingaben.answer(QStringLiteral("100"));
    Autoplay::Random_Prozent_Click(f);
    EXPECT_EQ(ES::Einstellung_Random_Einstellung, 100);
}

TEST_F(Autoplay_Test, TheRecentSongsShowAsTheList) {
    spiele(4);
    spiele(2);
    Autoplay::zeige_Random_Liste_Click(f);
    EXPECT_EQ(f.Listendaten.Anzahl(), 2);
    // The songs stand in the order of their starts, not by number: 4 was played before 2.
    EXPECT_EQ(Liederliste::Lied_Nr(f, 0), 4);
    EXPECT_EQ(Liederliste::Lied_Nr(f, 1), 2);
}

} // namespace

// A song whose player has not answered yet is playing to autoplay, not ended: no tick meanwhile
// starts another, and once the player answers the song plays from its beginning.
TEST_F(Autoplay_Test, ASongWhosePlayerHasNotAnsweredYetIsNotTakenForOneThatEnded) {
    // The longer delay lasts well over four ticks, the number after which a missing player would
    // switch autoplay off.
    for (const int verzoegerung : {1500, 5000}) {
        SCOPED_TRACE(verzoegerung);
        fake.startDelayMs = verzoegerung;
        const std::int64_t start = uhr.monotonicMs();
        f.Autoplay->setChecked(true);
        tick();
        const QList<int> eins = gestartet();
        // Just the number of starts is fixed, as the second round runs on the state the first one
        // left.
        ASSERT_EQ(eins.size(), 1);
        const player::WindowHandle w = WA::WinAmp_hWnd;
        while (uhr.monotonicMs() - start < verzoegerung) {
            tick();
            EXPECT_EQ(gestartet(), eins);
            // State 1 is playing, and it must hold before the player has answered.
            EXPECT_EQ(WA::WinAmp_Zustand, 1);
        }
        tick();
        EXPECT_EQ(gestartet(), eins);
        EXPECT_FALSE(fake.paused(w));
        // The waiting time must not count as time played, even after the delay of 5000.
        EXPECT_LE(WA::Winamp_Position(w), 1000);
        f.Autoplay->setChecked(false);
        Windows_Tools::sende_Nachricht(w);
        // Lets the second round count its own start from nothing.
        fake.starts.clear();
    }
}

// A playing song whose player a busy machine holds up answers a tick late or not at all: autoplay
// neither starts the next song nor takes the play back; once the player answers again, the song
// plays to its end and the next one follows.
TEST_F(Autoplay_Test, APlayerThatAnswersLateKeepsItsSong) {
    f.Autoplay->setChecked(true);
    tick();
    ASSERT_EQ(gestartet(), QList<int>({1}));
    const player::WindowHandle w = WA::WinAmp_hWnd;
    tick();
    ASSERT_EQ(WA::WinAmp_Zustand, 1);
    // 1 is the player that answers a tick late, -1 the one that does not answer at all.
    for (const int antworten : {1, -1}) {
        SCOPED_TRACE(antworten);
        fake.silence(w, antworten);
        // As many ticks as switch autoplay off when the player is gone; a silent player whose
        // window still exists must not be treated that way.
        for (int i = 0; i < 4; ++i) tick();
        EXPECT_EQ(gestartet(), QList<int>({1}));
        EXPECT_EQ(WA::WinAmp_Zustand, 1);
        // A second start of the same song would raise its count to 2.
        EXPECT_EQ(Datenbank::Lieder[1].Anzahl, 1);
        fake.silence(w, 0);
    }
    tick();
    EXPECT_EQ(gestartet(), QList<int>({1}));
    // With the player answering again, the song runs past its end and autoplay goes on as usual.
    Sekunden(181);
    tick();
    EXPECT_EQ(gestartet(), QList<int>({1, 2}));
}
