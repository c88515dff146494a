/*
 * Exercises deleting a song, replacing its file and filling gaps in the numbering, on real files
 * in temporary folders. Songs are numbered without holes, so a freed number goes to the last song,
 * and its table record, file, album links and ABR record have to move together. A song's file
 * holds its original number as text, which shows afterwards whose file lies where. Questions are
 * answered in advance through boxen, in the order they will be asked. Several tests then reopen or
 * reread the database to see whether files and saved tables agree.
 */
#include "app/core/lied_loeschen.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "platform/runtime/linefile.h"
#include "tests/support/abmeldung.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedfileoperationdialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/ohne_hauptfenster.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"
#include "tests/support/umgebung.h"

#include <QDir>
#include <QFile>

#include <memory>

#include <gtest/gtest.h>

using namespace Lied_loeschen;
using testhilfen::als_Datei;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;
namespace ES = Einstellungen;

namespace {

// Members are destroyed in reverse order of declaration, so the temporary folders outlive the
// environment settings that point to them. A new member that uses a folder has to be declared
// after it.
class Lied_loeschen_Test : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        testhilfen::leere_Playerzustand();
        Datenbank::DB_Verzeichnis = db.pfad();
        Datenbank::setze_Standard_Kategorien(true);
        rt::setClock(&uhr);
    }
    void TearDown() override {
        // Taken out while uhr still exists; otherwise the runtime would keep a pointer to a
        // destroyed clock.
        rt::setClock(nullptr);
        Datenbank::reset();
        Albendaten::reset();
    }
    // The pauses for the player pass on this clock.
    rt::ManualClock uhr;
    // Songs 1..anzahl, each with its file holding its number.
    void lege_Lieder_an(int anzahl) {
        for (int n = 1; n <= anzahl; ++n) {
            Datenbank::Lieder[n].Titel = QStringLiteral("Titel %1").arg(n);
            Datenbank::Lieder[n].Artist = QStringLiteral("Artist %1").arg(n);
            schreibe_Bytes(Datei(n), QByteArray::number(n));
        }
        // The count alone decides which records are valid. After a longer run, titles above anzahl
        // may still stand in the array.
        Datenbank::Anzahl_Lieder = anzahl;
    }
    QString Datei(int n) const { return db.datei(Lied_Dienste::Lied_Dateiname(n)); }

    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner daten;
    testhilfen::Temp_Ordner heim;
    // The trash is found through this variable, as Trash/files below it, so deleted songs land in
    // the test's own folder and not in the user's trash.
    testhilfen::Umgebung xdg{"XDG_DATA_HOME", daten.pfad()};
    testhilfen::Umgebung home{"HOME", heim.pfad()};
    forms::ScriptedMessageBoxes boxen;
    shell::ScriptedFileOperationDialogs dialoge;
    testhilfen::Loeschen_ohne_Hauptfenster hauptfenster;
};

} // namespace

TEST_F(Lied_loeschen_Test, TheLastSongMovesIntoTheFreedNumberWithItsAlbumsAndRecords) {
    // Both ways of deleting must give the same numbering; only the trash may differ.
    for (const bool Papierkorb : {false, true}) {
        SCOPED_TRACE(Papierkorb);
        ES::Einstellung_loeschen_in_den_Papierkorb = Papierkorb;
        lege_Lieder_an(10);
        Albendaten::Alben_geladen = true;
        Albendaten::Anzahl_Alben[0] = 1;
        // Title 1 points to the song that will be deleted, title 2 to the last song, which will be
        // moved.
        for (const int nr : {3, 10}) {
            const int t = Albendaten::neuer_Album_Titel(1);
            Albendaten::Alben_Titel(0, 1, t).verknuepft = true;
            Albendaten::Alben_Titel(0, 1, t).Lied_Nr = nr;
        }
        // A record is the song number padded to four places, a colon and a value. The old record 3
        // has to go when 10 becomes 3, or number 3 would have two records.
        schreibe_Bytes(db.datei(QStringLiteral("MP3_Info.ABR")),
                       als_Datei({QStringLiteral("   3: 40"), QStringLiteral("  10: voll")}));
        ASSERT_TRUE(schliesse_Lücke(3));
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 9);
        EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("Titel 10"));
        EXPECT_EQ(lies_Bytes(Datei(3)), "10");
        EXPECT_FALSE(QFile::exists(Datei(10)));
        // The deleted song's title loses its link. If it kept number 3, it would now point to the
        // song that moved there.
        EXPECT_FALSE(Albendaten::Alben_Titel(0, 1, 1).verknuepft);
        EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 2).Lied_Nr, 3);
        EXPECT_EQ(lies_Bytes(db.datei(QStringLiteral("MP3_Info.ABR"))), als_Datei({QStringLiteral("   3: voll")}));
        // In the trash the song lies under its readable name.
        EXPECT_EQ(QFile::exists(daten.datei(QStringLiteral("Trash/files/Artist 3 - Titel 3.MP3"))), Papierkorb);
        // The second pass needs title numbers that start at 1 again and an empty trash, or the
        // first pass would decide its results.
        Albendaten::reset();
        QDir(daten.pfad()).removeRecursively();
        QDir().mkpath(daten.pfad());
    }
}

TEST_F(Lied_loeschen_Test, DeletingTheOnlySongLeavesAnEmptyTable) {
    ES::Einstellung_loeschen_in_den_Papierkorb = false;
    lege_Lieder_an(1);
    // The song to delete is also the last one, so nothing moves into its place and the count just
    // drops from 1 to 0.
    ASSERT_TRUE(schliesse_Lücke(1));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    EXPECT_TRUE(QDir(db.pfad()).entryList(QDir::Files).isEmpty());
}

TEST_F(Lied_loeschen_Test, ASongWhoseFileDoesNotGoToTheTrashKeepsIt) {
    ES::Einstellung_loeschen_in_den_Papierkorb = true;
    lege_Lieder_an(2);
    boxen.answer(forms::vbNo); // the shell's question before it deletes
    // The song gets its readable name before it goes to the trash. A No from the user therefore
    // has to take that renaming back as well, and song 2 must not move up, because number 1 never
    // became free.
    EXPECT_FALSE(schliesse_Lücke(1));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 2);
    EXPECT_EQ(lies_Bytes(Datei(1)), "1") << "back under its number";
    EXPECT_FALSE(QFile::exists(db.datei(QStringLiteral("Artist 1 - Titel 1.MP3"))));
    ASSERT_FALSE(boxen.shown.isEmpty());
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Beim Löschen ist ein Fehler aufgetreten!"));
}

TEST_F(Lied_loeschen_Test, ReplacingASongsFile) {
    ES::Einstellung_loeschen_in_den_Papierkorb = false;
    lege_Lieder_an(2);
    const QString neu = daten.datei(QStringLiteral("neu.mp3"));
    schreibe_Bytes(neu, QByteArray(3000, 'n')); // no tag

    // Cancel at the first question, No at the comparison: nothing changes.
    boxen.answer(forms::vbCancel);
    EXPECT_FALSE(Lied_austauschen(neu, 2));
    // No to the first question only skips the copy and leads on to the comparison, which takes the
    // second No. Cancel above ended the replacement at once, so it needed one answer only.
    boxen.answer(forms::vbNo);
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(Lied_austauschen(neu, 2));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Lied austuaschen"));
    EXPECT_TRUE(boxen.shown.last().text.startsWith(QStringLiteral("Wollen sie folgendes Lied:\r\rTitel: Titel 2\r")));
    // 3000 / 1024 is 2.93: the comparison shows it cut off as 2, while the record checked further
    // down holds 3.
    EXPECT_TRUE(boxen.shown.last().text.contains(QStringLiteral("\rdurch folgendes Lied:\r\rTitel: kein Tag/Datei "
                                                                "nicht gefunden\rArtist: ---\rDateiname: ") +
                                                 neu + QStringLiteral("\rDateigröße: 2 kBytes\r")));
    EXPECT_EQ(lies_Bytes(Datei(2)), "2");
    EXPECT_EQ(hauptfenster.kopiert, 0);

    // Yes to the copy, then Yes: the song takes the new file and what its tag says.
    boxen.answer(forms::vbYes);
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(Lied_austauschen(neu, 2));
    EXPECT_EQ(hauptfenster.kopiert, 1);
    EXPECT_EQ(lies_Bytes(Datei(2)), QByteArray(3000, 'n'));
    // A file without a tag puts these stock texts into the record; the old title and artist are
    // not kept.
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("kein Tag/Datei nicht gefunden"));
    EXPECT_EQ(Datenbank::Lieder[2].Artist, QStringLiteral("---"));
    EXPECT_EQ(Datenbank::Lieder[2].Dateigröße, 3);
    EXPECT_EQ(QDir(db.pfad()).entryList(QDir::Files).size(), 2) << "nothing left beside the songs";
}

// Without the main window the user's wish to copy the old version first cannot be kept: the
// replacement stops the program rather than delete the old version unasked.
TEST_F(Lied_loeschen_Test, WithoutTheMainWindowAReplacementIsRefusedLoudly) {
    // In this style the child process starts the test program anew instead of going on from a
    // plain fork, so threads already running in the parent cannot disturb it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ES::Einstellung_loeschen_in_den_Papierkorb = false;
    lege_Lieder_an(1);
    const QString neu = daten.datei(QStringLiteral("neu.mp3"));
    schreibe_Bytes(neu, "neu");
    Lied_loeschen::setze_Hooks(nullptr);
    // Yes asks for a copy of the old version, the step that needs the main window.
    boxen.answer(forms::vbYes);
    EXPECT_DEATH(Lied_austauschen(neu, 1), "Lied_loeschen: das Hauptfenster ist nicht angebunden");
    EXPECT_EQ(lies_Bytes(Datei(1)), "1");
    // The other tests count on the double being bound without doing so themselves, so the binding
    // is put back.
    Lied_loeschen::setze_Hooks(&hauptfenster);
}

TEST_F(Lied_loeschen_Test, AReplacementWhoseOldFileStaysChangesNothing) {
    ES::Einstellung_loeschen_in_den_Papierkorb = true;
    lege_Lieder_an(1);
    const QString neu = daten.datei(QStringLiteral("neu.mp3"));
    schreibe_Bytes(neu, "neu");
    boxen.answer(forms::vbNo);  // no copy first
    boxen.answer(forms::vbYes); // replace
    boxen.answer(forms::vbNo);  // the shell's question before it deletes the old file
    // The old file has to leave its number before the new one can take it. When that fails, the
    // record must still be the old one, so title and file are both checked.
    EXPECT_FALSE(Lied_austauschen(neu, 1));
    EXPECT_EQ(lies_Bytes(Datei(1)), "1");
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 1"));
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Beim austauschen ist ein Fehler aufgetreten!"));
    // Comparing the whole list also shows that neither a renamed old file nor a copy of the new
    // one is left beside the song.
    EXPECT_EQ(QDir(db.pfad()).entryList(QDir::Files), QStringList{Lied_Dienste::Lied_Dateiname(1)});
}

namespace {

// Caption shared by the question before the search and the message shown when there are no songs.
const QString Luecken_Titel = QStringLiteral("Lücken suchen/auffüllen");

} // namespace

TEST_F(Lied_loeschen_Test, AGapTakesTheLastSongWithItsAlbumLinkAndRecordsAndTheTablesAreSaved) {
    lege_Lieder_an(10);
    Datenbank::Datenbank_speichern = true;
    QFile::remove(Datei(2));
    Albendaten::neue_Datenbank(); // the albums belong to this folder
    Albendaten::Anzahl_Alben[0] = 1;
    // Three kinds of link: title 1 to the lost song 2, title 2 to song 10, which will move, and
    // title 3 to song 5, which stays where it is.
    for (const int nr : {2, 10, 5}) {
        const int t = Albendaten::neuer_Album_Titel(1);
        Albendaten::Alben_Titel(0, 1, t).verknuepft = true;
        Albendaten::Alben_Titel(0, 1, t).Lied_Nr = nr;
    }
    schreibe_Bytes(db.datei(QStringLiteral("MP3_Info.ABR")),
                   als_Datei({QStringLiteral("   2: 40"), QStringLiteral("   5: 30"), QStringLiteral("  10: voll")}));
    boxen.answer(forms::vbYes);
    // The result is the number of gaps: song 10 moves to 2, the count falls from 10 to 9, and that
    // is one.
    EXPECT_EQ(fülle_Lücken(), 1);

    EXPECT_EQ(Datenbank::Anzahl_Lieder, 9);
    EXPECT_EQ(lies_Bytes(Datei(2)), "10");
    EXPECT_FALSE(QFile::exists(Datei(10)));
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Titel 10"));
    EXPECT_EQ(Datenbank::Lieder[5].Titel, QStringLiteral("Titel 5"));
    EXPECT_FALSE(Albendaten::Alben_Titel(0, 1, 1).verknuepft) << "the lost song's title is missing now";
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 2).Lied_Nr, 2);
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 3).Lied_Nr, 5);
    // The moved song's records follow it; the lost song's go; an unrelated song keeps its own.
    const QByteArray abr = lies_Bytes(db.datei(QStringLiteral("MP3_Info.ABR")));
    EXPECT_TRUE(abr.contains("   2: voll")) << abr.constData();
    EXPECT_TRUE(abr.contains("   5: 30")) << abr.constData();
    // 40 was the value of the lost song 2. Found here, it would be credited to the song that now
    // has that number.
    EXPECT_FALSE(abr.contains("40")) << abr.constData();
    EXPECT_FALSE(abr.contains("  10:")) << abr.constData();

    // One question and one result; the steps in between must not ask anything.
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[0].caption, Luecken_Titel);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(
        QStringLiteral("Achtung: Eine Lücke in der Datenbank ist ein schwerer Fehler!\r\rEs existiert zwar noch der "
                       "Eintag in der Datenbank, aber die MP3-Datei fehlt. Wenn sie jetzt")));
    EXPECT_TRUE(boxen.shown[0].text.endsWith(QStringLiteral(
        "aus dem Untermenü Wartung/Fehlersuche.\r\rWollen sie jetzt nach Lücken suchen und diese füllen?")));
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Es wurden 1 Lücken gefunden und wieder aufgefüllt."));
    // Saved at once, and still open: its lock file is there.
    EXPECT_TRUE(QFile::exists(db.datei(QStringLiteral("MP3_Info.DBG"))));

    // The table on disk agrees with the files.
    Datenbank::reset();
    // The reset has emptied the tables in memory, so what is checked from here on can only come
    // from the disk.
    Datenbank::DB_Verzeichnis = db.pfad();
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 9);
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Titel 10"));
}

TEST_F(Lied_loeschen_Test, DeletionsNeverSavedAreUndoneByTheNextOpenAndSavedOnesStay) {
    for (const bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert);
        // QDir::Hidden takes in the names with a leading dot, such as .MP3_Info.UMN, so nothing
        // from the first pass can act on the second.
        for (const QString& name : QDir(db.pfad()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(db.datei(name));
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = db.pfad();
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::Datenbank_speichern = true;
        lege_Lieder_an(3);
        ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
        // Song 1 goes and song 3 takes its number; then that one goes and song 2 takes it.
        ASSERT_TRUE(schliesse_Lücke(1));
        // Followed by content, numbers 1, 2, 3 hold "1", "2", "3" at first, then "3", "2" after
        // the first call, and only "2" at number 1 after the second. The files of songs 1 and 3
        // are gone for good.
        ASSERT_TRUE(schliesse_Lücke(1));
        if (gespeichert) {
            ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
        }

        // The program ends without a save (killed) or after one; the next open.
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = db.pfad();
        // The reset clears only the memory, so the lock file of the earlier run is still there and
        // the open asks about it.
        boxen.answer(forms::vbYes); // the lock left behind
        ASSERT_TRUE(Datenbank::oeffne_Datenbank());
        if (gespeichert) {
            ASSERT_EQ(Datenbank::Anzahl_Lieder, 1);
            EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 2"));
            EXPECT_EQ(lies_Bytes(Datei(1)), "2");
        } else {
            // Every record has its own song's file, or none when the song was deleted.
            ASSERT_EQ(Datenbank::Anzahl_Lieder, 3);
            // The renumberings have to be undone newest first: the file at 1 goes back to 2, and
            // then nothing is left at 1 to return to 3. Oldest first would put song 2's file at
            // number 3, under the wrong record.
            EXPECT_FALSE(QFile::exists(Datei(1)));
            EXPECT_EQ(lies_Bytes(Datei(2)), "2");
            EXPECT_FALSE(QFile::exists(Datei(3)));
        }
        // It must be gone after either open, whether the renumbering stood or was taken back.
        EXPECT_FALSE(QFile::exists(db.datei(QStringLiteral(".MP3_Info.UMN"))));
    }
}

TEST_F(Lied_loeschen_Test, AFileABatchBroughtToAFreedNumberGivesWayWhenTheNextOpenUndoesTheRenumbering) {
    Datenbank::Datenbank_speichern = true;
    lege_Lieder_an(3);
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    // Song 1 goes and song 3 takes its number; an intake then writes a new song at number 3 and the
    // program is killed before any save.
    ASSERT_TRUE(schliesse_Lücke(1));
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 2);
    // With a count of 2, number 3 is free for a new song, while the table on disk still lists the
    // old song 3 there.
    schreibe_Bytes(Datei(3), "neu");

    Datenbank::reset();
    Datenbank::DB_Verzeichnis = db.pfad();
    boxen.answer(forms::vbYes); // the lock left behind
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_FALSE(QFile::exists(Datei(1)));
    EXPECT_EQ(lies_Bytes(Datei(2)), "2");
    // Song 3's file comes back from number 1 to its old place. The newcomer has to yield, since
    // the saved table has no record of it and would otherwise show it as "Titel 3".
    EXPECT_EQ(lies_Bytes(Datei(3)), "3");
    EXPECT_FALSE(QFile::exists(db.datei(QStringLiteral(".MP3_Info.UMN"))));
}

TEST_F(Lied_loeschen_Test, GapsAtTheEndOnlyShortenTheTable) {
    // One case: the songs laid out, the numbers whose files are removed, the gaps reported and the
    // songs that remain. bleiben is anzahl less Luecken, as in 10 - 6 = 4.
    struct Fall {
        int anzahl;
        std::vector<int> fehlen;
        int Luecken;
        int bleiben;
        QStringList Dateien; // the files afterwards, by their numbers' contents
    };
    // In the second case 10, 9 and 8 have no file and drop off, so 7 is the last real song and can
    // fill number 2. With 5 and 6 this makes 3 + 1 + 2 = 6 gaps.
    const Fall faelle[] = {
        {6, {4, 5, 6}, 3, 3, {"1", "2", "3"}},
        // The gap at 2 takes song 7, then 6 and 5 are gone too.
        {10, {2, 5, 6, 8, 9, 10}, 6, 4, {"1", "7", "3", "4"}},
        {3, {1, 2, 3}, 3, 0, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.anzahl);
        // Files of the case before would spoil the next one: number 4 left from the second case
        // would be a fourth file in the third.
        QDir(db.pfad()).removeRecursively();
        QDir().mkpath(db.pfad());
        lege_Lieder_an(fall.anzahl);
        for (const int nr : fall.fehlen) QFile::remove(Datei(nr));
        boxen.shown.clear();
        boxen.answer(forms::vbYes);
        EXPECT_EQ(fülle_Lücken(), fall.Luecken);
        EXPECT_EQ(Datenbank::Anzahl_Lieder, fall.bleiben);
        QStringList inhalte;
        // Read in the order of the numbers, the contents tell whose file lies where: 1, 7, 3, 4
        // means that number 2 now holds song 7.
        for (int n = 1; n <= fall.bleiben; ++n) inhalte << QString::fromLatin1(lies_Bytes(Datei(n)));
        EXPECT_EQ(inhalte, fall.Dateien);
        // As many files as records, so no file is left above the new end of the table.
        EXPECT_EQ(QDir(db.pfad()).entryList({QStringLiteral("*.MP3")}, QDir::Files).size(), fall.bleiben);
        EXPECT_EQ(boxen.shown.last().text,
                  QStringLiteral("Es wurden %1 Lücken gefunden und wieder aufgefüllt.").arg(fall.Luecken));
    }
}

// The result keeps two outcomes apart: -1 when the search did not run, for want of songs or
// consent, and 0 when it ran and found nothing.
TEST_F(Lied_loeschen_Test, GapFillingWithoutGapsOrSongsOrConsent) {
    // No songs: the message only.
    EXPECT_EQ(fülle_Lücken(), -1);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es sind noch keine Lieder in der Datenbank!"));
    EXPECT_EQ(boxen.shown[0].caption, Luecken_Titel);

    lege_Lieder_an(3);
    QFile::remove(Datei(1));
    boxen.answer(forms::vbNo);
    EXPECT_EQ(fülle_Lücken(), -1);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    // The No comes before the first step, so the gap at 1 stays open and song 3 keeps its number.
    EXPECT_EQ(lies_Bytes(Datei(3)), "3");

    // Puts the lost file back by hand, so that the next search meets a complete set.
    schreibe_Bytes(Datei(1), "1");
    // Set as in the tests that do find saved tables, so that the absent table file below comes
    // from there being no change.
    Datenbank::Datenbank_speichern = true;
    boxen.answer(forms::vbYes);
    EXPECT_EQ(fülle_Lücken(), 0);
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Es wurden keine Lücken in der Datenbank gefunden."));
    EXPECT_FALSE(QFile::exists(db.datei(QStringLiteral("MP3_Info.MDB")))) << "nothing changed, nothing saved";
}

TEST_F(Lied_loeschen_Test, SongsThatGoFromTheEndTakeTheirAlbumTitlesAndRecordsWithThem) {
    lege_Lieder_an(5);
    for (const int nr : {2, 4, 5}) QFile::remove(Datei(nr));
    Albendaten::neue_Datenbank();
    Albendaten::Anzahl_Alben[0] = 1;
    // Titles 1 and 2 point to songs that drop off the end, title 3 to the one that moves from 3 to
    // 2.
    for (const int nr : {5, 4, 3}) {
        const int t = Albendaten::neuer_Album_Titel(1);
        Albendaten::Alben_Titel(0, 1, t).verknuepft = true;
        Albendaten::Alben_Titel(0, 1, t).Lied_Nr = nr;
    }
    schreibe_Bytes(db.datei(QStringLiteral("MP3_Info.ABR")),
                   als_Datei({QStringLiteral("   4: 10"), QStringLiteral("   5: voll"), QStringLiteral("   3: 7"),
                              QStringLiteral(" 900: 1")}));
    // Unlike fülle_Lücken(), this neither asks nor reports, so no answer is prepared and no box
    // may appear. Songs 5 and 4 drop off and 3 moves to 2: three gaps, two songs left.
    EXPECT_EQ(schliesse_Lücken(), 3);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 2);
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Titel 3"));
    EXPECT_FALSE(Albendaten::Alben_Titel(0, 1, 1).verknuepft);
    EXPECT_FALSE(Albendaten::Alben_Titel(0, 1, 2).verknuepft);
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 3).Lied_Nr, 2);
    // One rewrite: the song that moved takes its record along, a record beyond the table stays.
    EXPECT_EQ(lies_Bytes(db.datei(QStringLiteral("MP3_Info.ABR"))),
              als_Datei({QStringLiteral("   2: 7"), QStringLiteral(" 900: 1")}));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(Lied_loeschen_Test, ALogoutWhileGapsAreFilledEndsAfterAWholeStepAndTheTablesNameIt) {
    // Once the session has ended, this process refuses to open a database, which would break the
    // tests that follow; hence a process of its own.
    testhilfen::in_eigenem_Prozess([this] {
        lege_Lieder_an(10);
        Datenbank::Datenbank_speichern = true;
        QFile::remove(Datei(2));
        QFile::remove(Datei(4));
        boxen.answer(forms::vbYes);
        // Left to finish, the search would move song 10 to 2 and song 9 to 4 and leave 8 songs.
        // Ending after the first step has to leave 9.
        testhilfen::Abmeldung_nach abmeldung(1, QStringLiteral("Lücken suchen/auffüllen..."));
        EXPECT_EQ(fülle_Lücken(), 1);
        // The last song took the first gap; the second gap stays for another time.
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 9);
        EXPECT_EQ(lies_Bytes(Datei(2)), "10");
        EXPECT_FALSE(QFile::exists(Datei(4)));
        // The tables on the disk say so (an open is refused once the session ends: read them).
        rt::LineReader datei;
        ASSERT_TRUE(Datenbank::pruefe_Dateiversion_nur_lesen(db.datei(QStringLiteral("MP3_Info.MDB")), datei));
        // Read into tables of their own, so that the checks compare the disk and not the tables
        // still in memory.
        const auto t = std::make_unique<Datenbank::Tabellen>();
        ASSERT_TRUE(Datenbank::lese_Tabellen(datei, *t, false));
        EXPECT_EQ(t->Anzahl_Lieder, 9);
        EXPECT_EQ(t->Lieder[2].Titel, QStringLiteral("Titel 10"));
        // Song 9 would have been the one to fill the gap at 4. Still under its own number, it
        // shows that no half-done second step was saved.
        EXPECT_EQ(t->Lieder[9].Titel, QStringLiteral("Titel 9"));
    });
}
