/*
 * Dissolves an open database in temporary folders and checks the outcome on the disk, in the
 * global tables and in the message boxes. The fixture fills the song table and writes one file for
 * each song. A test queues its answers for the boxes and the folder dialog first, since the run
 * asks while it works, then calls AL::Ok and compares whole folder trees as maps from relative
 * path to bytes. The tables are global, so the fixture resets them before and after each test; two
 * tests also reset them and open the database again, to see what was saved.
 */
#include "app/maintenance/aufloesen_lauf.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/maintenance/db_hinzufuegen.h"
#include "tests/app/maintenance/aufnahme_umgebung.h"
#include "tests/support/abmeldung.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/ohne_hauptfenster.h"
#include "tests/support/testhilfen.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

namespace AP = Auflösen_Plan;
namespace AL = Auflösen_Lauf;
using testhilfen::als_Datei;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;
// Short names for the entries of a Wahl. Index 0 stays x in the calls here and the choices stand
// at 1 to 3, so {x, A, T, x} means artist, then title, then nothing.
constexpr int K = AP::Kategorie, A = AP::Artist, T = AP::Titel, x = AP::keine;

// The open database (saved on request) with three songs in category 2 "Freestyle"; each file holds
// its number and has a time of its own.
class Aufloesen_Lauf_Test : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder db already exists here. Both
    // resets come first, because the settings and songs that follow are written into the same
    // global tables.
    Aufloesen_Lauf_Test() {
        Datenbank::reset();
        Albendaten::reset();
        Datenbank::DB_Verzeichnis = db.pfad();
        // The expected paths rely on these categories: number 2 has to be "Freestyle".
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::Datenbank_speichern = true;
        const char* const artist[] = {"Abba", "AC/DC", "Cher"};
        const char* const titel[] = {"Waterloo", "T.N.T.", "Believe"};
        for (int n = 1; n <= 3; ++n) {
            // Songs count from 1 while the two arrays count from 0, hence n - 1. Song 2 is "AC/DC"
            // with "T.N.T.", which brings a slash and a final dot into the paths.
            Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(n)];
            lied.Artist = QString::fromUtf8(artist[n - 1]);
            lied.Titel = QString::fromUtf8(titel[n - 1]);
            lied.Kategorie = 2;
            schreibe_Bytes(Datei(n), QByteArray::number(n));
            // setFileTime needs an open file, and ReadWrite opens it without cutting its bytes.
            // The time is set after the writing, since a later write would replace it.
            QFile f(Datei(n));
            f.open(QIODevice::ReadWrite);
            f.setFileTime(Zeit(n), QFileDevice::FileModificationTime);
        }
        Datenbank::Anzahl_Lieder = 3;
    }
    ~Aufloesen_Lauf_Test() override {
        Datenbank::reset();
        Albendaten::reset();
    }

    QString Datei(int n) const { return db.datei(Lied_Dienste::Lied_Dateiname(n)); }
    // Zeit(2) is 2 May 2020 at noon, far from the time of the run, so a copy that got a fresh time
    // would fail the comparison.
    static QDateTime Zeit(int n) { return QDateTime(QDate(2020, 5, n), QTime(12, 0)); }
    // Every file below the folder by its relative path, with its bytes.
    static QMap<QString, QByteArray> Baum(const QString& ordner) {
        QMap<QString, QByteArray> baum;
        // Hidden files are listed too, so a temporary file left behind would show up as an extra
        // key. Folders are not listed: an empty one leaves no trace in the map.
        QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            // Cuts the folder from the front of the path. The expected keys have no leading slash,
            // so ordner has to end with one.
            baum.insert(pfad.mid(ordner.size()), lies_Bytes(pfad));
        }
        return baum;
    }
    // Ok with the target chosen in the folder dialog.
    AL::Ergebnis Ok_nach(const QString& ordner, const AP::Wahl& ebenen, const AP::Wahl& teile, bool bewegen) {
        // No to the question about the database's own folder is what leads to the folder dialog.
        // Both answers have to be queued before Ok starts.
        boxen.answer(forms::vbNo);
        ordnerwahl.answer(ordner);
        return AL::Ok(nullptr, ebenen, teile, bewegen);
    }
    QStringList Texte() const {
        QStringList t;
        for (const auto& s : boxen.shown) t << s.text;
        return t;
    }

    // Source and target are separate folders, so that each tree can be compared by itself.
    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner ziel;
    forms::ScriptedMessageBoxes boxen;
    forms::ScriptedFolderDialogs ordnerwahl;
    aufnahme::Fortschritts_Protokoll fortschritt;
    testhilfen::Loeschen_ohne_Hauptfenster hauptfenster;
};

TEST_F(Aufloesen_Lauf_Test, TheQuestionsOfTheMenuAndOfMoving) {
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(AL::frage_Auflösen());
    // Only the count changes, which is enough to turn "3 Liedern" into "1 Lied" in the question;
    // the records stay as they are.
    Datenbank::Anzahl_Lieder = 1;
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(AL::frage_Auflösen());
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(AL::bestätige_Bewegen());
    EXPECT_EQ(Texte(), (QStringList{QStringLiteral("Wollen sie diese Datenbank mit 3 Liedern wirklich auflösen?"),
                                    QStringLiteral("Wollen sie diese Datenbank mit 1 Lied wirklich auflösen?"),
                                    QStringLiteral("Wenn sie die Lieder bewegen, wird die Datenbank endgültig "
                                                   "aufgelöst!\r\rSind sie sicher?")}));
    for (const auto& s : boxen.shown) {
        EXPECT_EQ(s.caption, QStringLiteral("Datenbank auflösen"));
        EXPECT_EQ(s.buttons, forms::vbYesNo);
    }
}

TEST_F(Aufloesen_Lauf_Test, CopyingBuildsTheTreeKeepsTheTimesAndLeavesTheDatabaseAsItWas) {
    // Taken before the run and compared after it: a copy may neither add, remove nor change a file
    // in the database folder.
    const QMap<QString, QByteArray> vorher = Baum(db.pfad());
    ASSERT_TRUE(QDir().mkpath(ziel.datei(QStringLiteral("Freestyle/Cher"))));
    // Differs from the name planned for song 3, "Believe.mp3", only in letter case. It still
    // counts as taken, so the song becomes "Believe (2).mp3" even where the file system would
    // allow both.
    schreibe_Bytes(ziel.datei(QStringLiteral("Freestyle/Cher/believe.MP3")), "fremd");
    EXPECT_EQ(Ok_nach(ziel.pfad(), AP::Standard_Ebenen(), AP::Standard_Namensteile(), false), AL::Ergebnis::kopiert);

    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Soll die Datenbank in ihr Verzeichnis aufgelöst werden?"));
    ASSERT_EQ(ordnerwahl.asked.size(), 1);
    EXPECT_EQ(ordnerwahl.asked[0].title, QStringLiteral("Zielverzeichnis"));
    // The file that was there keeps its name and bytes; the song takes another name beside it.
    EXPECT_EQ(Baum(ziel.pfad()), (QMap<QString, QByteArray>{{QStringLiteral("Freestyle/Abba/Waterloo.mp3"), "1"},
                                                            {QStringLiteral("Freestyle/AC_DC/T.N.T..mp3"), "2"},
                                                            {QStringLiteral("Freestyle/Cher/believe.MP3"), "fremd"},
                                                            {QStringLiteral("Freestyle/Cher/Believe (2).mp3"), "3"}}));
    // The slash of "AC/DC" became an underscore, and the dot that ends the title stands before the
    // one of ".mp3", which makes two. The copy carries the time of its source.
    EXPECT_EQ(QFileInfo(ziel.datei(QStringLiteral("Freestyle/AC_DC/T.N.T..mp3"))).lastModified(), Zeit(2));
    EXPECT_EQ(Baum(db.pfad()), vorher);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    // The folders are made in a step of their own before the first song is copied.
    EXPECT_EQ(fortschritt.Beschreibungen, (QStringList{QStringLiteral("Datenbank auflösen, Verzeichnisse erstellen..."),
                                                       QStringLiteral("Datenbank auflösen, Lieder kopieren...")}));
}

TEST_F(Aufloesen_Lauf_Test, WithoutLevelsIntoItsOwnFolderTheFilesLieBesideTheSongFiles) {
    // Yes takes the database's own folder as the target, so no answer is queued for the folder
    // dialog and it must not be asked.
    boxen.answer(forms::vbYes);
    // Four times x means no subfolder. The two name parts are joined by " - ", which gives "Abba -
    // Waterloo.mp3" for song 1.
    EXPECT_EQ(AL::Ok(nullptr, {x, x, x, x}, {x, A, T, x}, false), AL::Ergebnis::kopiert);
    EXPECT_TRUE(ordnerwahl.asked.isEmpty());
    EXPECT_EQ(lies_Bytes(db.datei(QStringLiteral("Abba - Waterloo.mp3"))), "1");
    EXPECT_EQ(lies_Bytes(db.datei(QStringLiteral("Cher - Believe.mp3"))), "3");
    // With no folders to make, the step that creates them is not announced.
    EXPECT_EQ(fortschritt.Beschreibungen, QStringList{QStringLiteral("Datenbank auflösen, Lieder kopieren...")});
}

TEST_F(Aufloesen_Lauf_Test, ACancelledChoiceDoesNothing) {
    boxen.answer(forms::vbNo);
    // No value stands for a dialog that was cancelled.
    ordnerwahl.answer(std::nullopt);
    EXPECT_EQ(AL::Ok(nullptr, AP::Standard_Ebenen(), AP::Standard_Namensteile(), true), AL::Ergebnis::abgebrochen);
    // A chosen folder that does not exist ends the run just like a cancelled dialog. Both calls
    // ask for moving, so a run that went on would show in the song count.
    EXPECT_EQ(Ok_nach(db.datei(QStringLiteral("fehlt")), AP::Standard_Ebenen(), AP::Standard_Namensteile(), true),
              AL::Ergebnis::abgebrochen);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_TRUE(Baum(ziel.pfad()).isEmpty());
    EXPECT_TRUE(fortschritt.Beschreibungen.isEmpty());
}

TEST_F(Aufloesen_Lauf_Test, MovingEverythingEmptiesTheTableAndTheFolderAndSavesIt) {
    // One level and two name parts: the artist gives the folder, category and title the name, so
    // song 1 goes to "Abba/Freestyle - Waterloo.mp3".
    EXPECT_EQ(Ok_nach(ziel.pfad(), {x, A, x, x}, {x, K, T, x}, true), AL::Ergebnis::bewegt);
    EXPECT_EQ(Baum(ziel.pfad()), (QMap<QString, QByteArray>{{QStringLiteral("Abba/Freestyle - Waterloo.mp3"), "1"},
                                                            {QStringLiteral("AC_DC/Freestyle - T.N.T..mp3"), "2"},
                                                            {QStringLiteral("Cher/Freestyle - Believe.mp3"), "3"}}));
    EXPECT_EQ(QFileInfo(ziel.datei(QStringLiteral("Cher/Freestyle - Believe.mp3"))).lastModified(), Zeit(3));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    // Looks for song files only, in either letter case, because the database itself stays in the
    // folder and is opened again below.
    EXPECT_TRUE(QDir(db.pfad()).entryList({QStringLiteral("*.[mM][pP]3")}, QDir::Files).isEmpty());
    // The single box is the question about the target folder.
    EXPECT_EQ(boxen.shown.size(), 1) << "nothing to report";
    EXPECT_EQ(fortschritt.Beschreibungen.last(), QStringLiteral("Datenbank auflösen, Lieder bewegen..."));

    // The saved table holds no songs and the old categories.
    Datenbank::reset();
    // The tables in memory were dropped just before, so the values checked below can only come
    // from the disk.
    Datenbank::DB_Verzeichnis = db.pfad();
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    EXPECT_EQ(Datenbank::Kategorie_Name[2], QStringLiteral("Freestyle"));
}

TEST_F(Aufloesen_Lauf_Test, SongsThatCouldNotMoveStayAsGapFillingLeavesThemWithTheirAlbumsAndRecords) {
    // Song 1 cannot be written into its folder; song 3's folder cannot be made (a file holds its name).
    Datenbank::Lieder[4] = Datenbank::Lieder[3];
    // Record 4 is a copy of record 3 and keeps the artist Cher, so both songs want the same
    // folder. The new title, and the bytes "4" of the file, let the song be followed when its
    // number changes.
    Datenbank::Lieder[4].Titel = QStringLiteral("Fernando");
    schreibe_Bytes(Datei(4), "4");
    Datenbank::Anzahl_Lieder = 4;
    ASSERT_TRUE(QDir().mkpath(ziel.datei(QStringLiteral("Abba"))));
    schreibe_Bytes(ziel.datei(QStringLiteral("Cher")), "kein Ordner");
    // One album whose titles 1 to 4 link to the songs of the same numbers, so that each link can
    // be compared before and after the renumbering.
    Albendaten::neue_Datenbank();
    Albendaten::Anzahl_Alben[0] = 1;
    for (const int nr : {1, 2, 3, 4}) {
        const int t = Albendaten::neuer_Album_Titel(1);
        Albendaten::Alben_Titel(0, 1, t).verknuepft = true;
        Albendaten::Alben_Titel(0, 1, t).Lied_Nr = nr;
    }
    // One record for each song number. The value "voll" is no number and has to come through
    // unchanged like the others.
    schreibe_Bytes(db.datei(QStringLiteral("MP3_Info.ABR")),
                   als_Datei({QStringLiteral("   1: 10"), QStringLiteral("   2: 20"), QStringLiteral("   3: voll"),
                              QStringLiteral("   4: 40")}));
    {
        // A missing write right stops only a process that is bound by permissions, which root is
        // not. The guard lives as long as this block and so covers the whole run.
        testhilfen::Ohne_Rechte_Ueberschreibung ohne_rechte;
        // Reading and entering stay allowed; only creating a file in the folder fails.
        QFile::setPermissions(ziel.datei(QStringLiteral("Abba")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The result is still bewegt, although three of the four songs stay behind.
        EXPECT_EQ(Ok_nach(ziel.pfad(), {x, A, x, x}, {x, T, x, x}, true), AL::Ergebnis::bewegt);
        QFile::setPermissions(ziel.datei(QStringLiteral("Abba")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EXPECT_EQ(Baum(ziel.pfad()), (QMap<QString, QByteArray>{{QStringLiteral("AC_DC/T.N.T..mp3"), "2"},
                                                            {QStringLiteral("Cher"), "kein Ordner"}}));
    // Songs 1, 3 and 4 stayed (4 went nowhere either: its folder is Cher's); the last one took the
    // number of the song that left, as when gaps are filled.
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Waterloo"));
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Fernando"));
    EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("Believe"));
    EXPECT_EQ(lies_Bytes(Datei(1)), "1");
    // File and record move together: the bytes of the former song 4 now lie under number 2, and
    // number 4 is free.
    EXPECT_EQ(lies_Bytes(Datei(2)), "4");
    EXPECT_EQ(lies_Bytes(Datei(3)), "3");
    EXPECT_FALSE(QFile::exists(Datei(4)));
    // The plural form with the number of songs that stayed. The first box was the question about
    // the target, so the report is the last one.
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("3 Lieder konnten nicht bewegt werden und bleiben in der Datenbank."));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Datenbank auflösen"));
    // The song that left is missing from its album; the others' titles and records follow them.
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 1).Lied_Nr, 1);
    EXPECT_FALSE(Albendaten::Alben_Titel(0, 1, 2).verknuepft);
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 3).Lied_Nr, 3);
    // This title linked to song 4, which now has number 2.
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 4).Lied_Nr, 2);
    // The line of the song that left is gone and "4: 40" became "2: 40" in its old place. The
    // lines are not sorted again, so 3 stands before 2.
    EXPECT_EQ(lies_Bytes(db.datei(QStringLiteral("MP3_Info.ABR"))),
              als_Datei({QStringLiteral("   1: 10"), QStringLiteral("   3: voll"), QStringLiteral("   2: 40")}));

    Datenbank::reset();
    Datenbank::DB_Verzeichnis = db.pfad();
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Fernando"));
}

TEST_F(Aufloesen_Lauf_Test, ACopyThatFailsIsReportedAndTheOthersArrive) {
    // A plain file with this name keeps the folder for song 2 from being made.
    schreibe_Bytes(ziel.datei(QStringLiteral("AC_DC")), "kein Ordner");
    EXPECT_EQ(Ok_nach(ziel.pfad(), {x, A, x, x}, {x, T, x, x}, false), AL::Ergebnis::kopiert);
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("1 Lied konnte nicht kopiert werden."));
    // The map sorts its keys by character code, so "AC_DC" comes before "Abba", as a capital C
    // sorts before a small b.
    EXPECT_EQ(Baum(ziel.pfad()).keys(), (QStringList{QStringLiteral("AC_DC"), QStringLiteral("Abba/Waterloo.mp3"),
                                                     QStringLiteral("Cher/Believe.mp3")}));
}

} // namespace

TEST_F(Aufloesen_Lauf_Test, ALogoutWhileMovingLetsTheSongsThatWentGoAndKeepsTheOthers) {
    // Runs in a process of its own, since the end of the session, after which an open is refused,
    // must not reach the other tests.
    testhilfen::in_eigenem_Prozess([this] {
        testhilfen::Abmeldung_nach abmeldung(1, QStringLiteral("Datenbank auflösen, Lieder bewegen..."));
        EXPECT_EQ(Ok_nach(ziel.pfad(), {x, A, x, x}, {x, T, x, x}, true), AL::Ergebnis::bewegt);
        // The first song went whole; the others stay in the table with their files, and the
        // tables on the disk say so.
        EXPECT_EQ(Baum(ziel.pfad()), (QMap<QString, QByteArray>{{QStringLiteral("Abba/Waterloo.mp3"), "1"}}));
        ASSERT_EQ(Datenbank::Anzahl_Lieder, 2);
        // Keyed by title, because the order in which the two songs stay is not part of the check.
        // What counts is that each record still has the file with its own bytes.
        const QMap<QString, QByteArray> lieder = {{Datenbank::Lieder[1].Titel, lies_Bytes(Datei(1))},
                                                  {Datenbank::Lieder[2].Titel, lies_Bytes(Datei(2))}};
        EXPECT_EQ(lieder,
                  (QMap<QString, QByteArray>{{QStringLiteral("T.N.T."), "2"}, {QStringLiteral("Believe"), "3"}}));
        EXPECT_FALSE(QFile::exists(Datei(3)));
        // An open is refused once the session ends: the saved tables are read.
        const auto t = std::make_unique<Datenbank::Tabellen>();
        // Read into separate tables, so that the state on the disk can be compared with the one in
        // memory.
        ASSERT_EQ(DB_Hinzufuegen::lese_Tabellen_von(db.datei(QStringLiteral("MP3_Info.MDB")), *t),
                  DB_Hinzufuegen::Lesen::gelesen);
        EXPECT_EQ(t->Anzahl_Lieder, 2);
        EXPECT_EQ(t->Lieder[1].Titel, Datenbank::Lieder[1].Titel);
    });
}
