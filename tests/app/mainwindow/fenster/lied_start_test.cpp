/*
 * Checks how songs get from the lists to the player and to the playlist window: the selected song,
 * the linked titles of an album, autoplay in list order, and the list of songs without a playing
 * time. The tests select a row, call the handler or the tick, and read the faked player's starts
 * or the recorded calls to the playlist window. Album tests first build and write an album file,
 * because the album tab works from it.
 */
#include "app/mainwindow/fenster/lied_start.h"

#include "app/mainwindow/fenster/autoplay.h"
#include "tests/app/mainwindow/fenster/fenster_aufzeichnung.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"

#include <QAction>
#include <QTabBar>

namespace {

namespace ES = Einstellungen;

// Starts with the playlist marked as closed, so that adding songs has to ask for its window.
class Lied_Start_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        ES::Einstellung_Playlist_Status = false;
    }
    void TearDown() override { Spielfenster_Test::TearDown(); }
    // An album of three titles; linked as given to songs 3, 4 and 5.
    void Album(bool t1, bool t2, bool t3) {
        Albendaten::neue_Datenbank();
        const std::int32_t a = Albendaten::neues_Album();
        Albendaten::Alben(0, a).Interpret = QStringLiteral("Abba");
        Albendaten::Alben(0, a).Titel = QStringLiteral("Gold");
        const bool verknuepft[] = {t1, t2, t3};
        for (int t = 1; t <= 3; ++t) {
            const std::int32_t i = Albendaten::neuer_Album_Titel(a);
            // Title t links to song t + 2, so titles 1 to 3 lead to songs 3 to 5. An unlinked
            // title carries song number 0.
            Albendaten::Alben_Titel(0, a, i) = {QStringLiteral("Abba"),
                                                QStringLiteral("T%1").arg(t),
                                                verknuepft[t - 1],
                                                verknuepft[t - 1] ? t + 2 : 0,
                                                {}};
        }
        // The file has to be written before the tab is switched, and selecting the album then
        // fills Liste2 with its titles.
        Albendaten::schreibe_Alben_Datei();
        f.Datenbank_Modus->setCurrentIndex(1);
        f.Liste->setCurrentRow(0);
    }
    // The playlist window and the others the main window opens.
    aufgezeichnet::Alle_Fenster fenster{f};
};

// Without a selection nothing starts. Row 3 holds song 4, whose count goes from 0 to 1.
TEST_F(Lied_Start_Test, TheSelectedSongStartsAndCounts) {
    f.Liste->setCurrentRow(-1);
    Lied_Start::Lied_starten_Click(f);
    EXPECT_TRUE(gestartet().isEmpty());
    f.Liste->setCurrentRow(3);
    Lied_Start::Lied_starten_Click(f);
    EXPECT_EQ(gestartet(), QList<int>({4}));
    EXPECT_EQ(Datenbank::Lieder[4].Anzahl, 1);
}

// Row 1 is the unlinked title and starts nothing; row 2 links to song 5.
TEST_F(Lied_Start_Test, OnTheAlbumTabOnlyALinkedTitleStarts) {
    Album(true, false, true);
    f.Liste2->setCurrentRow(1);
    Lied_Start::Lied_starten_Click(f);
    EXPECT_TRUE(gestartet().isEmpty());
    f.Liste2->setCurrentRow(2);
    Lied_Start::Lied_starten_Click(f);
    EXPECT_EQ(gestartet(), QList<int>({5}));
}

// The search begins after the selected third title, wraps to title 1 and starts song 3. After the
// stop, the next tick passes over unlinked title 2 and starts song 5.
TEST_F(Lied_Start_Test, AlbumAutoplaySkipsUnlinkedTitlesAndWraps) {
    Album(true, false, true);
    ES::Einstellung_Random_Autoplay = false;
    f.Liste2->setCurrentRow(2);
    f.Autoplay->setChecked(true);
    f.Timer_Timer();
    EXPECT_EQ(gestartet(), QList<int>({3}));
    Fernsteuerung_Panel::WinAmp_Stop_Click(f);
    f.Timer_Timer();
    EXPECT_EQ(gestartet(), QList<int>({3, 5}));
}

// With no title to start, the search has to end after one round of the album, and it switches
// autoplay off.
TEST_F(Lied_Start_Test, AnAlbumWithoutLinkedTitlesEndsAutoplayAfterOnePass) {
    Album(false, false, false);
    ES::Einstellung_Random_Autoplay = false;
    f.Autoplay->setChecked(true);
    f.Timer_Timer();
    EXPECT_FALSE(f.Autoplay->isChecked());
    EXPECT_TRUE(gestartet().isEmpty());
    // The same for the "next" button in list order.
    f.Autoplay->setChecked(true);
    f.Autoplay_Random->setChecked(false);
    Autoplay::Zufallslied_starten_Click(f);
    EXPECT_FALSE(f.Autoplay->isChecked());
}

// The window is asked for only while the playlist is marked as closed, so the count stays at 1 for
// the second call. New songs go behind those already there: song 2 first, then all five.
TEST_F(Lied_Start_Test, SongsGoToThePlaylistWindow) {
    f.Liste->setCurrentRow(1);
    Lied_Start::add_to_Playlist_Click(f);
    EXPECT_EQ(fenster.Aufrufe("zeige_Playlistfenster"), 1);
    EXPECT_EQ(fenster.playlist.Lieder, QList<int>({2}));
    ES::Einstellung_Playlist_Status = true;
    Lied_Start::Lieder_add_to_Playlist_Click(f);
    EXPECT_EQ(fenster.Aufrufe("zeige_Playlistfenster"), 1);
    EXPECT_EQ(fenster.playlist.Lieder, QList<int>({2, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(fenster.playlist.Nachfragen.contains(false));
    // An empty list shows no playlist window.
    ES::Einstellung_Playlist_Status = false;
    f.Liste->clear();
    // The rows on screen and the data behind them are kept apart, so both are emptied.
    f.Listendaten.leeren();
    Lied_Start::Lieder_add_to_Playlist_Click(f);
    EXPECT_EQ(fenster.Aufrufe("zeige_Playlistfenster"), 1);
}

// At 15 twips to the pixel, a frame 800 pixels wide gives 800 * 15 / 2 = 6000 twips.
TEST_F(Lied_Start_Test, CentringSetsThePlaylistsPlaceAndHandsItToTheWindow) {
    f.resize(800, 600);
    Lied_Start::zentriere_Playlist_Click(f);
    // Half the main window's size, in the middle of the screen (twips).
    EXPECT_EQ(ES::Einstellung_Playlist_Breite, f.frameGeometry().width() * 15 / 2);
    EXPECT_GT(ES::Einstellung_Playlist_PositionX, 0);
    EXPECT_EQ(fenster.Aufrufe("Playlist_platzieren"), 1);
}

// Only songs 2 and 5 have a time of zero, so they alone are listed. Once both last a minute, the
// same call has to empty the list.
TEST_F(Lied_Start_Test, SongsWithoutPlayingTimeFormTheList) {
    Datenbank::Lieder[2].Dauer = rt::DateTime::TimeSerial(0, 0, 0);
    Datenbank::Lieder[5].Dauer = rt::DateTime::TimeSerial(0, 0, 0);
    Lied_Start::zeige_Zeit_null_Click(f);
    ASSERT_EQ(f.Liste->count(), 2);
    EXPECT_EQ(Liederliste::Lied_Nr(f, 0), 2);
    EXPECT_EQ(Liederliste::Lied_Nr(f, 1), 5);
    Datenbank::Lieder[2].Dauer = Datenbank::Lieder[5].Dauer = rt::DateTime::TimeSerial(0, 1, 0);
    Lied_Start::zeige_Zeit_null_Click(f);
    EXPECT_EQ(f.Liste->count(), 0);
}

// Both entries have to leave the main window visible and enabled, and the following tick still
// finds the player.
TEST_F(Lied_Start_Test, TheDjEntriesLeaveTheWindowAsItIsWithoutTheDjWindows) {
    f.show();
    spiele(1);
    f.starte_DJ_Modus->trigger();
    f.starte_DJ_Modus_alt->trigger();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isEnabled());
    f.Timer_Timer();
    EXPECT_TRUE(WinAmp_Steuerung::WinAmp_vorhanden_Flag);
}

} // namespace
