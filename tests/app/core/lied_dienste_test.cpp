/*
 * Checks the services around the songs of the open database: file names and sizes, playing times
 * and tags, the duplicate score, and above all the starting of songs and albums. A start looks for
 * the song file, launches the player, raises the play count, tells the main window through the
 * hooks and enters the song in the history. The next start may take that count back, and the end
 * of a play is noted in MP3_Info.ABR. The tests drive this with a fake player, a manual clock and
 * real files in temporary folders, while the tables and settings are global and are reset around
 * each test.
 */
#include "app/core/lied_dienste.h"

#include "app/core/abbruch_aufzeichnung.h"
#include "app/core/alben.h"
#include "app/core/einstellungen.h"
#include "app/core/winamp_steuerung.h"
#include "app/core/windows_tools.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/ohne_hauptfenster.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Lied_Dienste;
using Datenbank::Lieder;
using forms::ScriptedMessageBoxes;
using player::FakePlayer;
using rt::DateTime;

namespace {

// Plays the main window: the test chooses the selected song, and the counts that the module wants
// shown are collected in order.
class Hauptfenster_und_Alben final : public Hooks {
public:
    std::int32_t ausgewaehltes_Lied() override { return ausgewaehlt; }
    void zeige_Anzahl(std::int32_t anzahl) override { Anzeigen.append(anzahl); }

    std::int32_t ausgewaehlt = 0;
    QList<std::int32_t> Anzeigen;
};

// Album nr of the open database with the titles given as song numbers; 0 stands for a title
// that is not a song of the database.
void lege_Album_an(int nr, std::initializer_list<std::int32_t> lieder) {
    // The count of albums only grows here, so an album with a lower number can be added later
    // without cutting off the higher ones.
    Albendaten::Anzahl_Alben[0] = std::max(Albendaten::Anzahl_Alben[0], nr);
    Albendaten::initialisiere_Album(nr);
    for (const std::int32_t lied : lieder) {
        const int t = Albendaten::neuer_Album_Titel(nr);
        Albendaten::Alben_Titel(0, nr, t).verknuepft = lied > 0;
        Albendaten::Alben_Titel(0, nr, t).Lied_Nr = lied;
    }
}

DateTime Zeitpunkt(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    // The date comes back through the last argument, and the return value tells whether it was
    // valid.
    DateTime d;
    EXPECT_TRUE(DateTime::DateSerial(jahr, monat, tag, d));
    return d + DateTime::TimeSerial(stunde, minute, sekunde);
}

class Lied_Dienste_Test : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        Datenbank::reset();
        Albendaten::reset();
        testhilfen::leere_Playerzustand();
        rt::setClock(&uhr);
        setze_Hooks(&hooks_);
        alt_XDG_DATA_HOME = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", daten.pfad().toUtf8());
        // An empty file named mpv in the player folder is enough, because the fake player starts
        // no real program.
        testhilfen::schreibe_Bytes(spieler.datei(QStringLiteral("mpv")), "");
        Einstellungen::WinAmp_Verzeichnis = spieler.pfad();
        // Ten seconds is the limit the tests below work with: a song followed by another sooner
        // than that does not count as played.
        Einstellungen::Anzahl_Zeit = 10;
        Datenbank::DB_Verzeichnis = db.pfad();
        fuelle_Lieder();
        uhr.set(Zeitpunkt(2024, 5, 1, 12, 0, 0));
    }
    void TearDown() override {
        // Hooks and clock are registered by pointer and must be withdrawn before the fixture's
        // members are destroyed.
        setze_Hooks(nullptr);
        rt::setClock(nullptr);
        qputenv("XDG_DATA_HOME", alt_XDG_DATA_HOME);
        Einstellungen::WinAmp_Verzeichnis.clear();
        Einstellungen::Anzahl_Zeit = 0;
        testhilfen::leere_Playerzustand();
        Datenbank::reset();
        Albendaten::reset();
        reset();
    }

    static void fuelle_Lieder() {
        // 120 songs are more than the history holds, so its overflow can be tested with different
        // numbers. The count of 10 leaves room to see it raised to 11 and taken back.
        Datenbank::Anzahl_Lieder = 120;
        for (int i = 1; i <= 120; ++i) {
            Lieder[i].Titel = QStringLiteral("Titel %1").arg(i);
            Lieder[i].Artist = QStringLiteral("Artist %1").arg(i);
            Lieder[i].Anzahl = 10;
        }
    }
    // The songs as a database read from its folder.
    static void als_geladen() {
        Datenbank::setze_Standard_Kategorien(false);
        fuelle_Lieder();
    }
    // The short default content is enough for a start, which needs the file to exist and not to be
    // playable.
    void lege_Lied_an(std::int32_t nr, const QByteArray& inhalt = "ID3") {
        testhilfen::schreibe_Bytes(db.datei(Lied_Dateiname(nr)), inhalt);
    }
    void nach_Sekunden(int s) { uhr.set(DateTime::fromSeconds(uhr.now().seconds() + s)); }

    testhilfen::Temp_Ordner db, spieler, daten;
    QByteArray alt_XDG_DATA_HOME;
    rt::ManualClock uhr;
    FakePlayer fake;
    ScriptedMessageBoxes boxen;
    Hauptfenster_und_Alben hooks_;
    // The songs start the player, whose start has no main window to tell here.
    testhilfen::Player_ohne_Hauptfenster player_hooks_;
};

} // namespace

TEST_F(Lied_Dienste_Test, NamesOfSongFiles) {
    // The number is filled up with zeros to eight digits.
    EXPECT_EQ(Lied_Dateiname(1), QStringLiteral("00000001.MP3"));
    EXPECT_EQ(Lied_Dateiname(123), QStringLiteral("00000123.MP3"));
    EXPECT_EQ(Lied_Dateiname(5000), QStringLiteral("00005000.MP3"));
    Lieder[7].Artist = QStringLiteral("AC/DC");
    Lieder[7].Titel = QStringLiteral("Who: Me?");
    // Characters that a file name cannot carry everywhere, here the slash, the colon and the
    // question mark, each become an underscore.
    EXPECT_EQ(Export_Dateiname(7), QStringLiteral("AC_DC - Who_ Me_.MP3"));
}

TEST_F(Lied_Dienste_Test, SizeInKilobytesHalvesToEven) {
    // 1536 / 1024 is 1.5 and becomes 2, 2560 gives 2.5 and also 2, 3584 gives 3.5 and becomes 4.
    // 512 is exactly a half and goes to 0, one byte more makes 1.
    const std::pair<int, std::int32_t> faelle[] = {{1536, 2}, {2560, 2}, {3584, 4}, {511, 0}, {512, 0}, {513, 1}};
    for (const auto& [bytes, kb] : faelle) {
        lege_Lied_an(1, QByteArray(bytes, 'x'));
        EXPECT_EQ(Lied_Dateigroesse(1), kb) << bytes;
    }
    // A song without a file has size 0.
    EXPECT_EQ(Lied_Dateigroesse(2), 0);
}

TEST_F(Lied_Dienste_Test, PlayingTimeAndTagOfASongFile) {
    testhilfen::ID3v1 tag;
    tag.Titel = "Ein Lied\r\nzwei Zeilen";
    tag.Artist = "Sie";
    // 4503 s at 128 kbit/s: minutes beyond 59 carry into the hours.
    ASSERT_TRUE(testhilfen::schreibe_MP3(db.datei(Lied_Dateiname(1)), testhilfen::stille_Rahmen(2), 4503LL * 16000,
                                         testhilfen::ID3v1_Tag(tag)));
    // Song 2 has sound but no tag and song 3 has no file; reading the tag gives the same texts for
    // both.
    lege_Lied_an(2, testhilfen::stille_Rahmen(2));
    EXPECT_EQ(Lied_Spielzeit(1), DateTime::TimeSerial(1, 15, 3));
    EXPECT_EQ(Lied_Spielzeit(3), DateTime::TimeSerial(0, 0, 0));

    QString titel, artist;
    lese_MP3_Tag(db.datei(Lied_Dateiname(1)), titel, artist);
    // Carriage return and line feed are replaced one by one, which leaves two spaces.
    EXPECT_EQ(titel, QStringLiteral("Ein Lied  zwei Zeilen"));
    EXPECT_EQ(artist, QStringLiteral("Sie"));
    for (const int nr : {2, 3}) {
        lese_MP3_Tag(db.datei(Lied_Dateiname(nr)), titel, artist);
        EXPECT_EQ(titel, QStringLiteral("kein Tag/Datei nicht gefunden"));
        EXPECT_EQ(artist, QStringLiteral("---"));
    }

    // All of it with one reading of the file.
    Datenbank::Lied lied;
    lese_Lied_aus_Datei(1, lied);
    EXPECT_EQ(lied.Titel, QStringLiteral("Ein Lied  zwei Zeilen"));
    EXPECT_EQ(lied.Artist, QStringLiteral("Sie"));
    EXPECT_EQ(lied.Dateigröße, 70359); // 72048000 / 1024 = 70359.375
    EXPECT_EQ(lied.Dauer, DateTime::TimeSerial(1, 15, 3));
    // The record still holds the values of song 1, so the checks also show that a missing file
    // overwrites them all.
    lese_Lied_aus_Datei(3, lied);
    EXPECT_EQ(lied.Titel, QStringLiteral("kein Tag/Datei nicht gefunden"));
    EXPECT_EQ(lied.Artist, QStringLiteral("---"));
    EXPECT_EQ(lied.Dateigröße, 0);
    EXPECT_EQ(lied.Dauer, DateTime::TimeSerial(0, 0, 0));
}

TEST_F(Lied_Dienste_Test, DuplicateScore) {
    Datenbank::Lied a;
    a.Titel = QStringLiteral("Titel");
    a.Artist = QStringLiteral("Artist");
    a.Dateigröße = 4000;
    const DateTime d1 = Zeitpunkt(2020, 1, 1, 10, 0, 0), d2 = Zeitpunkt(2020, 1, 1, 10, 0, 1);
    struct Fall {
        QString Titel, Artist;
        std::int32_t Groesse;
        DateTime Datum;
        int Punkte;
    };
    // One point is for the same title and artist, the other for the same size and date together.
    // One kilobyte more costs the second point. In the last row "titel" differs in case alone and
    // the date by one second, which leaves 0.
    const Fall faelle[] = {
        {QStringLiteral("Titel"), QStringLiteral("Artist"), 4000, d1, 2},
        {QStringLiteral("Titel"), QStringLiteral("Artist"), 4001, d1, 1},
        {QStringLiteral("anders"), QStringLiteral("anders"), 4000, d1, 1},
        {QStringLiteral("titel"), QStringLiteral("Artist"), 4000, d2, 0},
    };
    for (const Fall& f : faelle) {
        Datenbank::Lied b = a;
        b.Titel = f.Titel;
        b.Artist = f.Artist;
        b.Dateigröße = f.Groesse;
        b.Dauer = DateTime::TimeSerial(0, 9, 9); // takes no part
        EXPECT_EQ(vergleiche_Lieder(a, b, d1, f.Datum), f.Punkte) << f.Titel.toStdString() << f.Groesse;
    }
}

TEST_F(Lied_Dienste_Test, TimeTexts) {
    // Seconds are rounded to minutes with halves to even: 90 s are 1.5 minutes and give 2, 150 s
    // are 2.5 and also give 2. Beyond 86400 s the text changes to hours, so 90000 s read 25h.
    const std::pair<std::int32_t, const char*> faelle[] = {
        {0, "00:00"},     {29, "00:00"},    {90, "00:02"},  {150, "00:02"}, {5 * 3600 + 7 * 60, "05:07"},
        {86399, "24:00"}, {86400, "24:00"}, {86401, "24h"}, {90000, "25h"},
    };
    for (const auto& [s, text] : faelle) EXPECT_EQ(Zeit_Text(s), QString::fromLatin1(text)) << s;
}

TEST_F(Lied_Dienste_Test, ASongStartRaisesItsCountAndShowsItWhenItIsTheSelectedSong) {
    lege_Lied_an(3);
    hooks_.ausgewaehlt = 3;
    starte_Lied(3);
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_EQ(fake.starts[0].arguments, QStringLiteral("/CLASS=\"Soravel\" \"%1\"").arg(db.datei("00000003.MP3")));
    EXPECT_EQ(Lieder[3].Anzahl, 11);
    // The hook receives the count after it was raised, 11 and not 10.
    EXPECT_EQ(hooks_.Anzeigen, QList<std::int32_t>{11});
    EXPECT_EQ(letztes_gestartetes_Lied, 3);
    EXPECT_EQ(Startzeit_letztes_Lied, uhr.now());
    EXPECT_EQ(Anzahl_gestartete_Lieder, 1);
    EXPECT_EQ(Gestartete_Lieder[1], 3);

    // The row index n - 1 is not the song n.
    lege_Lied_an(4);
    hooks_.ausgewaehlt = 3;
    nach_Sekunden(60);
    starte_Lied(4);
    // Song 4 is not the selected one, so its start adds nothing to the list of displayed counts.
    EXPECT_EQ(hooks_.Anzeigen, QList<std::int32_t>{11});
}

TEST_F(Lied_Dienste_Test, WithoutTheMainWindowsHooksASongStartStopsTheProgram) {
    // A play count raised where nobody shows it is a start-up that forgot to bind the window.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    lege_Lied_an(3);
    setze_Hooks(nullptr);
    EXPECT_DEATH(starte_Lied(3), "Hauptfenster ist nicht angebunden");
}

TEST_F(Lied_Dienste_Test, AMissingSongFileChangesNothing) {
    starte_Lied(5);
    EXPECT_TRUE(fake.starts.isEmpty());
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(QStringLiteral("Die Datei ") + db.datei("00000005.MP3")));
    // A start that fails for want of the file must come before the changes to count, history and
    // last song, so that there is nothing to undo.
    EXPECT_EQ(Lieder[5].Anzahl, 10);
    EXPECT_EQ(letztes_gestartetes_Lied, 0);
    EXPECT_EQ(Anzahl_gestartete_Lieder, 0);
}

TEST_F(Lied_Dienste_Test, APlayCountIsTakenBackWhenTheNextSongFollowsTooSoon) {
    lege_Lied_an(1);
    lege_Lied_an(2);
    struct Fall {
        DateTime Start;
        int Sekunden;
        std::int32_t Anzahl_A;
    };
    // After 5 s the count of song 1 goes from 11 back to 10, while exactly 10 s already count as
    // played. From 23:59:58 five seconds lead into the next day and must still be seen as 5. A day
    // and 5 s must not be mistaken for 5 s, so the date takes part in the comparison.
    const Fall faelle[] = {
        {Zeitpunkt(2024, 5, 1, 12, 0, 0), 5, 10},
        {Zeitpunkt(2024, 5, 1, 12, 0, 0), 15, 11},
        {Zeitpunkt(2024, 5, 1, 12, 0, 0), 10, 11},
        // Across midnight, and a day later at the same time of day.
        {Zeitpunkt(2024, 5, 1, 23, 59, 58), 5, 10},
        {Zeitpunkt(2024, 5, 1, 12, 0, 0), 86400 + 5, 11},
    };
    for (const Fall& f : faelle) {
        // The reset forgets song 2 of the previous row; otherwise its count could be taken back by
        // the first start of this one.
        reset();
        Lieder[1].Anzahl = Lieder[2].Anzahl = 10;
        uhr.set(f.Start);
        starte_Lied(1);
        nach_Sekunden(f.Sekunden);
        starte_Lied(2);
        EXPECT_EQ(Lieder[1].Anzahl, f.Anzahl_A) << f.Sekunden;
        EXPECT_EQ(Lieder[2].Anzahl, 11);
    }
}

TEST_F(Lied_Dienste_Test, AnotherDatabaseForgetsThePreviousSong) {
    lege_Lied_an(1);
    starte_Lied(1);
    // Another database is opened; its song 1 is another song.
    Datenbank::Lieder[1].Titel = QStringLiteral("ein anderes Lied");
    Datenbank::Lieder[1].Anzahl = 40;
    nach_Sekunden(3);
    lege_Lied_an(2);
    starte_Lied(2);
    // Only 3 s have passed, which would normally take one play back, but the record no longer
    // matches the song that was started, so 40 stays.
    EXPECT_EQ(Lieder[1].Anzahl, 40);

    // The same database in another folder: nothing is taken back either.
    starte_Lied(1);
    Datenbank::DB_Verzeichnis = spieler.pfad();
    // The new folder needs a file for song 2, or the start would fail before it looked at the
    // previous song.
    testhilfen::schreibe_Bytes(spieler.datei(Lied_Dateiname(2)), "ID3");
    nach_Sekunden(3);
    starte_Lied(2);
    EXPECT_EQ(Lieder[1].Anzahl, 41);
}

TEST_F(Lied_Dienste_Test, TheHistoryKeepsTheLastHundredSongs) {
    for (int nr = 1; nr <= 101; ++nr) {
        lege_Lied_an(nr);
        starte_Lied(nr);
        // A minute between the starts keeps the limit of ten seconds out of this test.
        nach_Sekunden(60);
        if (nr == 100) {
            EXPECT_EQ(Anzahl_gestartete_Lieder, 100);
            EXPECT_EQ(Gestartete_Lieder[100], 100);
        }
    }
    EXPECT_EQ(Anzahl_gestartete_Lieder, 100);
    // The 101st start pushes out the oldest entry and moves the others down by one, so place 1
    // holds song 2 and place 100 holds song 101.
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(Gestartete_Lieder[i], i + 1);
}

TEST_F(Lied_Dienste_Test, AnAlbumPlaysThroughTheFixedPlaylist) {
    const QString playlist = daten.datei(QStringLiteral("Soravel/Soravel-Playlist.M3U"));
    EXPECT_EQ(Playlist_Datei(), playlist);
    lege_Lied_an(2);
    lege_Lied_an(7);
    // The 0 in the middle is left out of the playlist, and the songs keep the order of the album,
    // 7 before 2, not the order of their numbers.
    lege_Album_an(4, {7, 0, 2});
    starte_Album(4);
    EXPECT_EQ(testhilfen::lies_Bytes(playlist),
              (db.datei("00000007.MP3") + "\r\n" + db.datei("00000002.MP3") + "\r\n").toUtf8());
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_EQ(fake.starts[0].arguments, QStringLiteral("/CLASS=\"Soravel\" \"%1\"").arg(playlist));
    EXPECT_TRUE(boxen.shown.isEmpty());

    // 0 and negative numbers name no album and must not reach the player.
    starte_Album(0);
    starte_Album(-1);
    EXPECT_EQ(fake.starts.size(), 1);
}

TEST_F(Lied_Dienste_Test, AnAlbumWithoutSongsOfTheDatabaseStartsNothing) {
    lege_Album_an(1, {0, 0});
    starte_Album(1);
    EXPECT_EQ(testhilfen::lies_Bytes(daten.datei(QStringLiteral("Soravel/Soravel-Playlist.M3U"))), QByteArray());
    // The playlist is written even when it is empty. This check tells an empty file from a missing
    // one, which the comparison of bytes alone might not.
    EXPECT_TRUE(QFile::exists(daten.datei(QStringLiteral("Soravel/Soravel-Playlist.M3U"))));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("In der Datenbank sind keine Lieder dieses Albums vorhanden!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Album starten"));
    EXPECT_TRUE(fake.starts.isEmpty());
}

TEST_F(Lied_Dienste_Test, APlaylistThatCannotBeWrittenStartsNothing) {
    lege_Lied_an(2);
    lege_Album_an(1, {2});
    ASSERT_TRUE(QDir(daten.pfad()).mkdir(QStringLiteral("Soravel")));
    // The folder exists but takes no new files, so creating the playlist in it fails.
    ASSERT_TRUE(QFile::setPermissions(daten.datei(QStringLiteral("Soravel")), QFile::ReadOwner | QFile::ExeOwner));
    testhilfen::Ohne_Rechte_Ueberschreibung ohne_Rechte;
    starte_Album(1);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es ist ein Fehler beim schreiben der Playlist aufgetreten!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Album starten"));
    EXPECT_TRUE(fake.starts.isEmpty());
}

TEST_F(Lied_Dienste_Test, EveryPlayOfAStartedSongIsNotedWhenItEnds) {
    als_geladen();
    for (const std::int32_t nr : {7, 12}) lege_Lied_an(nr);
    // Song 7 lasts 200 s, so the fake player can reach its end as the clock advances.
    fake.setLength(db.datei(Lied_Dateiname(7)), 200);
    const QString abr = db.datei(QStringLiteral("MP3_Info.ABR"));
    // The window is looked up anew at each use, because it changes or disappears as players start
    // and close. The name hides the fixture's folder spieler within this test.
    const auto spieler = [] { return WinAmp_Steuerung::suche_Fenster(QStringLiteral("Soravel")); };
    // One step of the regular poll, which hands over the player's window and its current status.
    const auto Takt = [&] { Abbruch_Aufzeichnung::Takt(spieler(), WinAmp_Steuerung::Winamp_Status(spieler())); };

    // Replaced after 42.6 s: the whole seconds listened.
    starte_Lied(12);
    uhr.advanceMs(42'600);
    Takt();
    starte_Lied(7);
    // 42.6 s are cut to 42, not rounded to 43, and the song number is padded to four places. The
    // record is written when the next song replaces this one.
    QStringList saetze{QStringLiteral("  12: 42")};
    EXPECT_EQ(testhilfen::lies_Bytes(abr), testhilfen::als_Datei(saetze));

    // Played to its end, seen by the poll once; a stop after the end notes nothing more.
    uhr.advanceMs(150'000);
    Takt();
    EXPECT_EQ(testhilfen::lies_Bytes(abr), testhilfen::als_Datei(saetze));
    // 150 + 60 s lie beyond the 200 s of the song. The first poll notes it as "voll", and neither
    // the second poll nor the stop may add a line.
    uhr.advanceMs(60'000);
    Takt();
    Takt();
    WinAmp_Steuerung::Winamp_Kommando(player::CommandStop, spieler());
    saetze << QStringLiteral("   7: voll");
    EXPECT_EQ(testhilfen::lies_Bytes(abr), testhilfen::als_Datei(saetze));

    // Stopped after 5 s, then started again by the play command: the play that follows is not
    // one this program started and notes nothing.
    starte_Lied(12);
    uhr.advanceMs(5'000);
    WinAmp_Steuerung::Winamp_Kommando(player::CommandStop, spieler());
    WinAmp_Steuerung::Winamp_Kommando(player::CommandPlay, spieler());
    uhr.advanceMs(20'000);
    // Only the 5 s up to the stop are noted. The 20 s after the play command also leave no line
    // when song 7 replaces that play below.
    saetze << QStringLiteral("  12: 5");
    EXPECT_EQ(testhilfen::lies_Bytes(abr), testhilfen::als_Datei(saetze));

    // Paused at 30 s, then replaced; then the player is closed while a song plays.
    starte_Lied(7);
    uhr.advanceMs(30'000);
    WinAmp_Steuerung::Winamp_Kommando(player::CommandPause, spieler());
    uhr.advanceMs(100'000);
    starte_Lied(12);
    uhr.advanceMs(3'000);
    Windows_Tools::sende_Nachricht(spieler());
    // The pause stops the counting, so song 7 has 30 s in spite of the 100 s that followed.
    // Closing the player's window ends a play too, here after 3 s.
    saetze << QStringLiteral("   7: 30") << QStringLiteral("  12: 3");
    EXPECT_EQ(testhilfen::lies_Bytes(abr), testhilfen::als_Datei(saetze));
}

TEST_F(Lied_Dienste_Test, APlayIsNotedOnlyForTheSameSongOfTheOpenDatabase) {
    // Before the tables were read nothing is noted.
    lege_Lied_an(7);
    starte_Lied(7);
    // A stop normally writes the record of the play; this one comes before als_geladen, so there
    // must be none.
    WinAmp_Steuerung::Winamp_Kommando(player::CommandStop, WinAmp_Steuerung::suche_Fenster(QStringLiteral("Soravel")));
    als_geladen();
    for (const std::int32_t nr : {7, 12}) lege_Lied_an(nr);
    const QString abr = db.datei(QStringLiteral("MP3_Info.ABR"));
    const auto stop = [] {
        WinAmp_Steuerung::Winamp_Kommando(player::CommandStop,
                                          WinAmp_Steuerung::suche_Fenster(QStringLiteral("Soravel")));
    };
    // The song's record changed while it played (another song took its number).
    starte_Lied(12);
    uhr.advanceMs(10'000);
    // The title is compared with the one at the start, so a changed record under the same number
    // is not credited with this play.
    Lieder[12].Titel = QStringLiteral("Ein anderes Lied");
    stop();
    // Another database was opened meanwhile: neither folder gets a record.
    starte_Lied(7);
    uhr.advanceMs(10'000);
    testhilfen::Temp_Ordner andere;
    // The song was started from the other folder, and the stop has to notice that the open
    // database is no longer the same.
    Datenbank::DB_Verzeichnis = andere.pfad();
    stop();
    // A song file that is missing starts nothing, and the song playing goes on.
    Datenbank::DB_Verzeichnis = db.pfad();
    starte_Lied(7);
    uhr.advanceMs(10'000);
    boxen.answer(forms::vbOK);
    // Song 30 has no file, so the start ends in the message answered above and leaves song 7
    // playing and unrecorded.
    starte_Lied(30);
    // The record file is created by the first note, so its absence covers the cases so far in one
    // check.
    EXPECT_FALSE(QFile::exists(abr));
    EXPECT_TRUE(QDir(andere.pfad()).isEmpty());
    uhr.advanceMs(4'000);
    stop();
    // 10 s before the failed start and 4 s after it add up to 14, which shows that the play was
    // not interrupted.
    EXPECT_EQ(testhilfen::lies_Bytes(abr), testhilfen::als_Datei({QStringLiteral("   7: 14")}));
}
