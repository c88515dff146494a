/*
 * Tests opening and saving of the song database that lives in the global tables of namespace
 * Datenbank. Most tests generate the lines of a small MP3_Info.MDB, open it, and then check the
 * tables, the message boxes, the progress reports and the files left in the folder. Answers to
 * questions are queued before the call that asks them. Tables, folder and save flag are shared
 * globals, so the fixture resets them around each test. Several tests simulate interrupted or
 * failing saves and check that the last good data survives.
 */
#include "app/core/datenbank.h"

#include "app/core/alben.h"
#include "app/core/dateiformat.h"
#include "app/core/einstellungen.h"
#include "app/core/fortschritt.h"
#include "app/core/ignorieren.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "app/core/zugriffsdatei.h"
#include "platform/forms/shutdown.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace Datenbank;
using forms::ScriptedMessageBoxes;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// Keeps texts and percentages in the order they arrive, so tests can compare whole sequences,
// repeated values included.
class Protokoll_Anzeige final : public Fortschrittsanzeige {
public:
    void setze_Beschreibung(const QString& text) override { Beschreibungen.append(text); }
    void anzeigen(std::int32_t prozent) override { Berichte.append(prozent); }
    QStringList Beschreibungen;
    QList<int> Berichte;
};

// The message boxes of the test, where the question of the lock file can run something before
// it is answered (the question lets events run).
class Boxen_mit_Sperrfrage final : public forms::MessageBoxService {
public:
    // Puts itself in front of the service installed so far and passes the boxes on to it. It holds
    // a plain pointer, so it must be created after that service and destroyed before it.
    Boxen_mit_Sperrfrage() : vorher_(forms::messageBoxService()) { forms::setMessageBoxService(this); }
    ~Boxen_mit_Sperrfrage() override { forms::setMessageBoxService(vorher_); }
    // A copy would put the earlier service back a second time when it is destroyed.
    Boxen_mit_Sperrfrage(const Boxen_mit_Sperrfrage&) = delete;
    Boxen_mit_Sperrfrage& operator=(const Boxen_mit_Sperrfrage&) = delete;

    int show(const QString& text, int style, const QString& caption) override {
        // The lock question is recognised by its caption. The callback runs before the answer is
        // fetched, so it sees the open while it is still in progress.
        if (caption == QStringLiteral("Datenbank öffnen") && waehrend_der_Sperrfrage) waehrend_der_Sperrfrage();
        return vorher_->show(text, style, caption);
    }
    // May stay empty; then the question is simply passed on.
    std::function<void()> waehrend_der_Sperrfrage;

private:
    forms::MessageBoxService* vorher_;
};

// Line numbers (from 0) in the lines of kleine_Datenbank.
constexpr int Schemas_Zeile = 6;
constexpr int Schema_1_Zeile = 7;
constexpr int Liedanzahl_Zeile = 36;
constexpr int Lied_1_Zeile = 37; // play count, artist, size, category, title, hour, minute, second
constexpr int Zeilen_pro_Lied = 8;

// The lines of a small database: categories "Alle", "Rock", "Pop"; scheme 1 holds 2 and 3;
// the given number of songs, song i in category (i % 3) + 1.
QStringList kleine_Datenbank(int lieder) {
    // Counts are written with a blank on either side and names without, as in the golden file.
    QStringList z{QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral(" 3 "), QStringLiteral("Alle"),
                  QStringLiteral("Rock"),    QStringLiteral("Pop"),       QStringLiteral(" 1 ")};
    // Nine schemes are written although the line before says 1: that number does not shorten the
    // list.
    for (int s = 1; s <= 9; ++s) {
        if (s == 1)
            z << QStringLiteral(" 2 ") << QStringLiteral("Rock und Pop") << QStringLiteral(" 2 ")
              << QStringLiteral(" 3 ");
        else
            z << QStringLiteral(" 1 ") << QStringLiteral("Schema %1").arg(s) << QStringLiteral(" 1 ");
    }
    z << QStringLiteral(" 0 ") << QStringLiteral(" %1 ").arg(lieder);
    // Song 1 becomes play count 10, "Artist 1", 4001 KB, category 2, "Titel 1" and 0:03:01. The
    // remainder by 60 keeps the seconds in range for the tests with up to 1999 songs.
    for (int i = 1; i <= lieder; ++i)
        z << QStringLiteral(" %1 ").arg(i * 10) << QStringLiteral("Artist %1").arg(i)
          << QStringLiteral(" %1 ").arg(4000 + i) << QStringLiteral(" %1 ").arg(i % 3 + 1)
          << QStringLiteral("Titel %1").arg(i) << QStringLiteral("0") << QStringLiteral("3")
          << QStringLiteral("%1").arg(i % 60);
    return z;
}

// Gives each test an empty folder, a message box recorder and a progress recorder, and starts it
// with cleared tables.
class DatenbankTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        setze_Fortschrittsanzeige(&anzeige);
        Albendaten::reset();
        Ignorieren::reset();
        DB_Verzeichnis = ordner.pfad();
        // Starts as true, so a test that later finds false knows that the open switched saving
        // off.
        Datenbank_speichern = true;
    }
    void TearDown() override {
        // The recorder is a member that dies after TearDown, so the program must let go of the
        // pointer first.
        setze_Fortschrittsanzeige(nullptr);
        // Left on, the setting would make later tests replace their song names with those of
        // missing files.
        Einstellungen::Einstellung_Lieder_Namen_lesen = false;
        Albendaten::reset();
        Ignorieren::reset();
        reset();
    }

    // The three names used in the folder: the database, the twin that holds the old state during a
    // save, and the lock file.
    QString mdb() const { return ordner.datei(QStringLiteral("MP3_Info.MDB")); }
    QString bak() const { return ordner.datei(QStringLiteral("MP3_Bak.MDB")); }
    QString dbg() const { return ordner.datei(QStringLiteral("MP3_Info.DBG")); }
    void lege_an(const QStringList& zeilen) { schreibe_Bytes(mdb(), testhilfen::als_Datei(zeilen)); }

    testhilfen::Temp_Ordner ordner;
    ScriptedMessageBoxes boxen;
    Protokoll_Anzeige anzeige;
};

} // namespace

TEST_F(DatenbankTest, GoldenFileReadsAndWritesBackByteIdentical) {
    const QByteArray golden = lies_Bytes(testhilfen::Fixture(QStringLiteral("golden/MP3_Info.MDB")));
    // Two empty arrays would compare equal further down and prove nothing if the fixture could not
    // be read.
    ASSERT_FALSE(golden.isEmpty());
    schreibe_Bytes(mdb(), golden);
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_TRUE(DB_geladen);
    // A successful open leaves its lock file in the folder.
    EXPECT_TRUE(QFile::exists(dbg()));

    EXPECT_EQ(Anzahl_Kategorien, 5);
    EXPECT_EQ(Kategorie_Name[2], QStringLiteral("Hörbücher & Märchen"));
    EXPECT_EQ(Kategorie_Name[3], QStringLiteral("Rock, Pop \"Klassiker\""));
    EXPECT_EQ(Kategorie_Name[5], QStringLiteral("Café—Lounge"));
    EXPECT_EQ(Schemas_Anzahl, 2);
    EXPECT_EQ(Schema_Name[2], QStringLiteral("Party, \"laut\""));
    // A scheme without categories is valid, and the schemes after it must still be read from the
    // right lines.
    EXPECT_EQ(Schema_Anzahl[3], 0);
    EXPECT_EQ(Schema_Anzahl[9], 3);
    // The first index is the place within the scheme, the second the scheme: this is the second
    // category of scheme 9.
    EXPECT_EQ(Schema_Kategorie[2][9], 5);
    EXPECT_EQ(Backup_Warnung_MB, 500);
    ASSERT_EQ(Anzahl_Lieder, 3);
    EXPECT_EQ(Lieder[1].Artist, QStringLiteral("Die Ärzte"));
    EXPECT_EQ(Lieder[1].Dateigröße, 4711);
    EXPECT_EQ(Lieder[1].Kategorie, 3);
    EXPECT_EQ(Lieder[1].Dauer, rt::DateTime::TimeSerial(0, 4, 5));
    EXPECT_EQ(Lieder[2].Artist, QStringLiteral("Artist, mit \"Komma\""));
    EXPECT_EQ(Lieder[2].Titel, QStringLiteral("\"Zitat\" im Titel"));
    // The play count is signed; -1 has to survive reading and writing.
    EXPECT_EQ(Lieder[3].Anzahl, -1);
    EXPECT_EQ(Lieder[3].Artist, QStringLiteral("Groß & Klein €"));
    EXPECT_EQ(Lieder[3].Titel, QStringLiteral("Ça va — Übung, Teil 2"));

    // Replaces the lock with other content, so the check after the save shows that the lock was
    // written anew.
    schreibe_Bytes(dbg(), "Sperre\r\n");
    ASSERT_TRUE(speichere_Datenbank(true));
    EXPECT_EQ(lies_Bytes(mdb()), golden);
    // The twin exists during the save at most; a completed save leaves none behind.
    EXPECT_FALSE(QFile::exists(bak()));
    // The database is still open after its save, and locked as this program's; leaving it
    // takes the lock away.
    EXPECT_TRUE(lies_Bytes(dbg()).startsWith("Soravel\r\n"));
    verlasse_Datenbank();
    EXPECT_FALSE(QFile::exists(dbg()));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(DatenbankTest, HeaderVersionQuestions) {
    struct Case {
        const char* version;
        bool fragt;
        int vorgabe;      // default button of the question
        int antwort;      // the user's answer
        bool geoeffnet;   // result of the open
        int Umwandlungen; // conversion steps that ran
    };
    // Default button 1 goes with the offer to open and convert, 2 with the plain question for a
    // later or unknown version. "V 1.02 15" is asked about but needs no conversion step. The 1.01
    // and 1.00 files run one step and then fail.
    const Case cases[] = {
        // The current layout under an old version is no old layout: the conversion refuses it.
        {"V 1.02 16", false, 0, 0, true, 0},
        {"V 1.02 15", true, 1, forms::vbYes, true, 0},
        {"V 1.02 00", true, 1, forms::vbNo, false, 0},
        {"V 1.03 00", true, 2, forms::vbYes, true, 0},
        {"V 1.03 00", true, 2, forms::vbNo, false, 0},
        {"V 1.01 03", true, 1, forms::vbYes, false, 1},
        {"V 1.00 06", true, 1, forms::vbYes, false, 1},
        {"V 1.00 00", true, 2, forms::vbNo, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Each case starts from cleared tables, so the folder has to be named again before the
        // open.
        reset();
        DB_Verzeichnis = ordner.pfad();
        boxen.shown.clear();
        anzeige.Beschreibungen.clear();
        // A lock left by the previous case could bring up the lock question and upset the count of
        // boxes.
        QFile::remove(dbg());
        QStringList zeilen = kleine_Datenbank(2);
        zeilen[1] = QString::fromLatin1(c.version);
        lege_an(zeilen);
        // An answer is queued only where a question is expected.
        if (c.fragt) boxen.answer(c.antwort);
        EXPECT_EQ(oeffne_Datenbank(), c.geoeffnet);
        EXPECT_EQ(anzeige.Beschreibungen.count(QStringLiteral("Datenbank konvertieren...")), c.Umwandlungen);
        if (!c.geoeffnet) {
            // A refused open, even one that fails during conversion, must leave the file byte for
            // byte as it was.
            EXPECT_EQ(lies_Bytes(mdb()), testhilfen::als_Datei(zeilen));
        }
        ASSERT_EQ(boxen.shown.size(), c.fragt ? 1 : 0);
        if (!c.fragt) continue;
        const auto& frage = boxen.shown[0];
        EXPECT_EQ(frage.buttons, forms::vbYesNo);
        EXPECT_EQ(frage.icon, forms::vbQuestion);
        // In a Yes/No box the second button is No, so a careless Enter declines a file of a later
        // version.
        EXPECT_EQ(frage.defaultButton, c.vorgabe);
        EXPECT_EQ(frage.caption, QStringLiteral("Soravel"));
        EXPECT_TRUE(frage.text.startsWith(
            QStringLiteral(
                "Die Informationsdatei ist von einer anderen Programmversion.\r\raktuelle Programmversion: V 1.02 16\r"
                "Dateiversion: ") +
            QString::fromLatin1(c.version) + QStringLiteral("\r\r")));
        // The two endings exclude each other, and the default button tells which one belongs to
        // the case.
        EXPECT_EQ(frage.text.endsWith(QStringLiteral("Wollen sie dies tun?")), c.vorgabe == 2);
        EXPECT_EQ(frage.text.endsWith(QStringLiteral("Soll die Datenbank geöffnet und konvertiert werden?")),
                  c.vorgabe == 1);
        if (c.geoeffnet) {
            EXPECT_EQ(Anzahl_Lieder, 2);
        }
    }
}

TEST_F(DatenbankTest, ForeignOrUnreadableHeaderIsRefused) {
    QStringList zeilen = kleine_Datenbank(1);
    // A wrong program name in the first line means a faulty file and gets its own text, not the
    // read error used below.
    zeilen[0] = QStringLiteral("Anderes Programm");
    lege_an(zeilen);
    EXPECT_FALSE(oeffne_Datenbank());
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(QStringLiteral(
        "Die Informationsdatei MP3_Info.MDB ist fehlerhaft!\r\rKontaktieren sie den Autor, um eventuell noch die "
        "Daten zu retten.\r\r")));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);

    boxen.shown.clear();
    // The name is right but the version line is missing, so the header cannot be read to its end.
    schreibe_Bytes(mdb(), "Soravel\r\n");
    EXPECT_FALSE(oeffne_Datenbank());
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Es ist ein Fehler beim öffnen der Informationsdatei aufgetreten!\r\r\"") + mdb() + '"');
    // No tables were loaded, so saving is switched off; a later save would otherwise write empty
    // tables over the file.
    EXPECT_FALSE(Datenbank_speichern);
}

TEST_F(DatenbankTest, AMissingDatabaseIsCreatedInMemoryOnlyWhenAsked) {
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(oeffne_Datenbank());
    // Declining leaves nothing that could be saved.
    EXPECT_FALSE(Datenbank_speichern);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("In folgendem Verzeichnis existiert noch keine Datenbank:\r\r") +
                                       ordner.pfad() + QStringLiteral("\r\rSoll dort eine erstellt werden?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank erstellen"));

    // The refusal above cleared the flag, so it is set again for the second attempt.
    Datenbank_speichern = true;
    boxen.answer(forms::vbYes);
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Anzahl_Kategorien, 6);
    const QStringList erwartet{"Alle", "Freestyle", "Hip-Hop/Rap", "Metal/Punk", "Sonstiges", "Techno"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Kategorie_Name[i], erwartet[i - 1]);
    for (int s = 1; s <= 9; ++s) {
        EXPECT_EQ(Schema_Anzahl[s], 1);
        EXPECT_EQ(Schema_Name[s], QStringLiteral("Schema %1").arg(s));
        // Each new scheme holds one entry, category 1, which is "Alle".
        EXPECT_EQ(Schema_Kategorie[1][s], 1);
    }
    EXPECT_EQ(Schemas_Anzahl, 0);
    EXPECT_EQ(Anzahl_Lieder, 0);
    // Nothing was read from disk, so the database does not count as loaded, no lock is written and
    // the folder stays empty.
    EXPECT_FALSE(DB_geladen);
    EXPECT_FALSE(QFile::exists(dbg()));
    EXPECT_TRUE(QDir(ordner.pfad()).isEmpty());

    // The first save writes it.
    ASSERT_TRUE(speichere_Datenbank(false));
    EXPECT_TRUE(QFile::exists(mdb()));
}

TEST_F(DatenbankTest, WrongCategoriesAreRepairedWithOneMessageEach) {
    // With three categories the valid numbers are 1 to 3; 0 and 4 lie just outside on either side.
    // The category is the fourth line of a song, hence the + 3.
    QStringList zeilen = kleine_Datenbank(3);
    zeilen[Lied_1_Zeile + 3] = QStringLiteral(" 0 ");                   // song 1: category 0
    zeilen[Lied_1_Zeile + Zeilen_pro_Lied + 3] = QStringLiteral(" 4 "); // song 2: above the category count
    lege_an(zeilen);
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Lieder[1].Kategorie, 1);
    EXPECT_EQ(Lieder[2].Kategorie, 1);
    EXPECT_EQ(Lieder[3].Kategorie, 1); // 3 % 3 + 1, stored as is
    // Song 3 also ends in category 1, but that is its stored value, so it causes no box.
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Das Lied \"Titel 1\"\rvon \"Artist 1\"\rhat einen Fehler bei der eingestellten "
                             "Kategorie!\r\rDie Kategorie wurde auf \"Alle\" gesetzt.\r\rBitte überprüfen!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank laden"));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
}

TEST_F(DatenbankTest, ProgressOfLoadingAndSaving) {
    lege_an(kleine_Datenbank(0));
    ASSERT_TRUE(oeffne_Datenbank());
    // Loading without songs reports nothing at all, while a save still ends with 100.
    EXPECT_TRUE(anzeige.Berichte.isEmpty());
    ASSERT_TRUE(speichere_Datenbank(true));
    EXPECT_EQ(anzeige.Berichte, (QList<int>{100}));

    anzeige.Berichte.clear();
    anzeige.Beschreibungen.clear();
    lege_an(kleine_Datenbank(3));
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(anzeige.Beschreibungen, QStringList{QStringLiteral("Datenbank laden...")});
    // One report per song (1/3 gives 33, 2/3 gives 67, 3/3 gives 100), then the closing 100 of the
    // open.
    EXPECT_EQ(anzeige.Berichte, (QList<int>{33, 67, 100, 100}));

    anzeige.Berichte.clear();
    ASSERT_TRUE(speichere_Datenbank(true));
    EXPECT_EQ(anzeige.Beschreibungen.last(), QStringLiteral("Datenbank speichern..."));
    // A save differs from a load by its leading 0.
    EXPECT_EQ(anzeige.Berichte, (QList<int>{0, 33, 67, 100, 100}));
    anzeige.Berichte.clear();
    // With false the save reports no progress.
    ASSERT_TRUE(speichere_Datenbank(false));
    EXPECT_TRUE(anzeige.Berichte.isEmpty());

    // A larger table reports each percentage once, in order, as it is reached.
    for (const int lieder : {250, 1999}) {
        SCOPED_TRACE(lieder);
        lege_an(kleine_Datenbank(lieder));
        anzeige.Berichte.clear();
        ASSERT_TRUE(oeffne_Datenbank());
        // One song of 250 is 0.4 percent, so neighbouring songs share values. The list is built
        // with the program's own Prozent, keeping a value only when it differs from the last, so
        // both sides round alike.
        QList<int> erwartet;
        for (int i = 1; i <= lieder; ++i)
            if (erwartet.isEmpty() || erwartet.last() != Werkzeuge::Prozent(lieder, i))
                erwartet << Werkzeuge::Prozent(lieder, i);
        // The closing 100 is reported again even though the last song has already reached it.
        erwartet << 100;
        EXPECT_EQ(anzeige.Berichte, erwartet);
    }
}

TEST_F(DatenbankTest, AnOpenAfterAnotherLeavesNothingOfTheTablesBefore) {
    // Two larger databases, then a smaller one with fewer categories and scheme entries, which is
    // read into the storage of the first: what lies beyond its counts is empty, as in a table read
    // afresh.
    lege_an(kleine_Datenbank(12));
    ASSERT_TRUE(oeffne_Datenbank());
    // Puts a marker just behind the 12 songs; the loop at the end runs to 13 to show that it is
    // gone.
    Lieder[13].Titel = QStringLiteral("beyond the count");
    ASSERT_TRUE(oeffne_Datenbank());
    QStringList klein = kleine_Datenbank(2);
    // One category is left. Removing index 4 twice drops "Rock" and then "Pop", which has moved up
    // into its place.
    klein[2] = QStringLiteral(" 1 ");
    klein.removeAt(4);
    klein.removeAt(4);
    // Scheme 1 holds one category.
    klein[Schema_1_Zeile - 2] = QStringLiteral(" 1 ");
    // The lines have moved up by two, so this index now holds scheme 1's first entry, 2. Removing
    // it leaves the entry 3.
    klein.removeAt(Schema_1_Zeile);
    lege_an(klein);
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Anzahl_Kategorien, 1);
    EXPECT_TRUE(Kategorie_Name[2].isEmpty());
    EXPECT_EQ(Schema_Anzahl[1], 1);
    EXPECT_EQ(Schema_Kategorie[1][1], 3);
    // The second place held category 3 before and must not keep it.
    EXPECT_EQ(Schema_Kategorie[2][1], 0);
    ASSERT_EQ(Anzahl_Lieder, 2);
    EXPECT_EQ(Lieder[2].Titel, QStringLiteral("Titel 2"));
    for (int i = 3; i <= 13; ++i) EXPECT_EQ(Lieder[i], Lied{}) << i;
}

TEST_F(DatenbankTest, ReadErrorsLeaveTheLoadedDatabaseAlone) {
    lege_an(kleine_Datenbank(4));
    ASSERT_TRUE(oeffne_Datenbank());
    const QString erster_Ordner = DB_Verzeichnis;

    struct Case {
        const char* was;
        std::function<void(QStringList&)> verderbe;
    };
    // Each case spoils one spot of a valid file with two songs. The cut leaves three of song 2's
    // eight lines, and the bad number is song 2's play count, so reading has already passed song 1
    // when either is noticed. 300 does not fit into a byte.
    const Case cases[] = {
        {"truncated", [](QStringList& z) { z = z.mid(0, z.size() - 5); }},
        {"bad number", [](QStringList& z) { z[Lied_1_Zeile + Zeilen_pro_Lied] = QStringLiteral("zwanzig"); }},
        {"21 categories", [](QStringList& z) { z[2] = QStringLiteral(" 21 "); }},
        {"21 in a scheme", [](QStringList& z) { z[Schema_1_Zeile] = QStringLiteral(" 21 "); }},
        {"10 schemes offered", [](QStringList& z) { z[Schemas_Zeile] = QStringLiteral(" 10 "); }},
        {"5001 songs", [](QStringList& z) { z[Liedanzahl_Zeile] = QStringLiteral(" 5001 "); }},
        {"category byte", [](QStringList& z) { z[Lied_1_Zeile + 3] = QStringLiteral(" 300 "); }},
    };
    testhilfen::Temp_Ordner anderer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        boxen.shown.clear();
        QStringList zeilen = kleine_Datenbank(2);
        c.verderbe(zeilen);
        const QString pfad = anderer.datei(QStringLiteral("MP3_Info.MDB"));
        schreibe_Bytes(pfad, testhilfen::als_Datei(zeilen));
        // The damaged file lies in another folder, so the loaded database and its own file stay
        // out of play.
        DB_Verzeichnis = anderer.pfad();
        Datenbank_speichern = true;
        EXPECT_FALSE(oeffne_Datenbank());
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_TRUE(boxen.shown[0].text.contains(pfad));
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank laden"));
        // The damaged files are built for two songs; finding four shows that the old tables were
        // not overwritten halfway.
        EXPECT_EQ(Anzahl_Lieder, 4);
        EXPECT_EQ(Lieder[4].Titel, QStringLiteral("Titel 4"));
        EXPECT_EQ(Kategorie_Name[2], QStringLiteral("Rock"));
        EXPECT_EQ(Schema_Name[1], QStringLiteral("Rock und Pop"));
        EXPECT_TRUE(Datenbank_speichern) << "the loaded database must still be saved";
        // The progress is brought to 100 after a failure too, so a display does not stop midway.
        EXPECT_EQ(anzeige.Berichte.last(), 100);
        DB_Verzeichnis = erster_Ordner;
    }
}

TEST_F(DatenbankTest, AFailedFirstOpenNeverSavesOverTheFile) {
    // The file ends after the category count, so the first name is already missing.
    lege_an({QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral(" 3 ")});
    EXPECT_FALSE(oeffne_Datenbank());
    // Nothing was loaded before, so there is nothing worth saving, unlike in the next test.
    EXPECT_FALSE(Datenbank_speichern);
    EXPECT_EQ(Anzahl_Kategorien, 0);
}

TEST_F(DatenbankTest, AFailedOpenKeepsANewDatabaseToBeSaved) {
    // Fills the tables with the six default categories, a new database that is not on disk yet.
    setze_Standard_Kategorien(true);
    lege_an({QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral(" 3 ")});
    EXPECT_FALSE(oeffne_Datenbank());
    // The new database exists in memory only; switching saving off here would lose it.
    EXPECT_TRUE(Datenbank_speichern);
    EXPECT_EQ(Anzahl_Kategorien, 6);
}

TEST_F(DatenbankTest, TheLockTestCanStopTheOpen) {
    lege_an(kleine_Datenbank(1));
    // Writes the lock file before the open, so that the open finds the folder in use and asks.
    Zugriffsdatei::schreibe_Zugriffsdatei();
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(oeffne_Datenbank());
    // A No to the lock question is no read error: the save flag stays as it was and no table is
    // filled.
    EXPECT_TRUE(Datenbank_speichern);
    EXPECT_EQ(Anzahl_Lieder, 0);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank öffnen"));
}

TEST_F(DatenbankTest, ASaveIntoAWriteProtectedFolderFailsAndChangesNothing) {
    lege_an(kleine_Datenbank(2));
    ASSERT_TRUE(oeffne_Datenbank());
    const QByteArray vorher = lies_Bytes(mdb());
    // Makes the tables differ from the file, so a save that got through would show in the
    // comparison.
    Lieder[1].Anzahl = 99;
    {
        // A process that may override permissions, such as one run by root, ignores the folder's
        // mode, so that right must be off while the save is tried.
        testhilfen::Ohne_Rechte_Ueberschreibung ohne;
        // 0555 allows reading and entering the folder but no creating, renaming or deleting in it.
        // The mode is set back below so that the folder can be cleaned up.
        ASSERT_EQ(::chmod(QFile::encodeName(ordner.pfad()).constData(), 0555), 0);
        EXPECT_FALSE(speichere_Datenbank(true));
        ::chmod(QFile::encodeName(ordner.pfad()).constData(), 0755);
    }
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es ist ein Fehler beim Schreiben der Datenbank-Informations-Datei "
                                                  "aufgetreten!\r\rEventuell ist der Datenträger schreibgeschützt?"));
    EXPECT_EQ(lies_Bytes(mdb()), vorher);
    EXPECT_FALSE(QFile::exists(bak()));
    EXPECT_EQ(anzeige.Berichte.last(), 100);
}

TEST_F(DatenbankTest, AFailedSaveLeavesTheLastFileWhole) {
    lege_an(kleine_Datenbank(40));
    ASSERT_TRUE(oeffne_Datenbank());
    const QByteArray vorher = lies_Bytes(mdb());
    Lieder[1].Anzahl = 77;
    {
        // Forty songs need far more than 256 bytes, so the write breaks off partway. The limit
        // ends with this block.
        testhilfen::Dateigroessen_Grenze grenze(256);
        EXPECT_FALSE(speichere_Datenbank(false));
    }
    EXPECT_EQ(boxen.shown.size(), 1);
    // The new state is written under another name first, so a failed write does not reach the last
    // file.
    EXPECT_EQ(lies_Bytes(mdb()), vorher);
    // Nothing but the file and the lock of the open database.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("MP3_Info.DBG"), QStringLiteral("MP3_Info.MDB")}));
}

TEST_F(DatenbankTest, ASaveInterruptedBetweenItsRenamesIsUndoneByTheNextOpen) {
    // A crash after the old file became the twin and before the new one took its name.
    lege_an(kleine_Datenbank(40));
    const QByteArray vorher = lies_Bytes(mdb());
    ASSERT_TRUE(QFile::rename(mdb(), bak()));
    // This text is no readable database; the open must take the twin and leave this file alone.
    schreibe_Bytes(ordner.datei(QStringLiteral(".MP3_Info.MDB.neu")), "neuer, vollständiger Stand");

    // The next open tells the user, restores the twin and reads it; it never offers to create
    // an empty database over it.
    ASSERT_TRUE(oeffne_Datenbank());
    ASSERT_EQ(boxen.shown.size(), 1);
    // A notice, not a question: no answer was queued for it.
    EXPECT_EQ(boxen.shown[0].buttons, forms::vbOKOnly);
    EXPECT_TRUE(boxen.shown[0].text.contains(QStringLiteral("MP3_Bak.MDB")));
    EXPECT_EQ(Anzahl_Lieder, 40);
    // The twin has its old name back, unchanged, and no copy of it is left.
    EXPECT_EQ(lies_Bytes(mdb()), vorher);
    EXPECT_FALSE(QFile::exists(bak()));
    // The next save writes over the temporary file that was left.
    ASSERT_TRUE(speichere_Datenbank(false));
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("MP3_Info.DBG"), QStringLiteral("MP3_Info.MDB")}));
}

TEST_F(DatenbankTest, ALeftOverTwinIsRemovedOnlyAfterACompleteRead) {
    lege_an(kleine_Datenbank(2));
    // This twin could not be read as a database, but the main file is whole, so the next save may
    // drop it.
    schreibe_Bytes(bak(), "alter Zwilling\r\n");
    ASSERT_TRUE(oeffne_Datenbank());
    ASSERT_TRUE(speichere_Datenbank(false));
    EXPECT_FALSE(QFile::exists(bak()));

    // A twin of unknown origin in a folder whose database was not read here is never replaced.
    testhilfen::Temp_Ordner anderer;
    // The tables still come from the first folder, so a save into this one has to be refused and
    // both files must keep their bytes.
    DB_Verzeichnis = anderer.pfad();
    schreibe_Bytes(anderer.datei(QStringLiteral("MP3_Info.MDB")), "fremd\r\n");
    schreibe_Bytes(anderer.datei(QStringLiteral("MP3_Bak.MDB")), "einzige Kopie\r\n");
    EXPECT_FALSE(speichere_Datenbank(false));
    EXPECT_EQ(lies_Bytes(anderer.datei(QStringLiteral("MP3_Bak.MDB"))), QByteArray("einzige Kopie\r\n"));
    EXPECT_EQ(lies_Bytes(anderer.datei(QStringLiteral("MP3_Info.MDB"))), QByteArray("fremd\r\n"));
}

TEST_F(DatenbankTest, TheSaveAnswersWhatTheAlbumFileAnswers) {
    lege_an(kleine_Datenbank(1));
    ASSERT_TRUE(oeffne_Datenbank());
    // Albums that were never read for this folder are not written into it.
    Albendaten::Alben_geändert = true;
    // Removed so that its return below proves that the database was written.
    QFile::remove(mdb());
    // False although the database itself was written: the result also covers the album file, which
    // was refused.
    EXPECT_FALSE(speichere_Datenbank(false));
    EXPECT_TRUE(QFile::exists(mdb()));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Alben-Verwaltung schreiben"));
    EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("MP3_Info.ALB"))));
}

TEST_F(DatenbankTest, LineBreaksInNamesBecomeBlanks) {
    lege_an(kleine_Datenbank(1));
    ASSERT_TRUE(oeffne_Datenbank());
    // CR and LF become one blank each, hence two in the expected name. Written as they are, they
    // would add lines and shift each field that follows, which the title check would notice.
    Lieder[1].Artist = QStringLiteral("Zwei\r\nZeilen");
    Kategorie_Name[2] = QStringLiteral("Ka\nt");
    ASSERT_TRUE(speichere_Datenbank(false));
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Lieder[1].Artist, QStringLiteral("Zwei  Zeilen"));
    EXPECT_EQ(Kategorie_Name[2], QStringLiteral("Ka t"));
    EXPECT_EQ(Lieder[1].Titel, QStringLiteral("Titel 1"));
}

TEST_F(DatenbankTest, FilesOfAnotherCaseAreFound) {
    schreibe_Bytes(ordner.datei(QStringLiteral("mp3_info.mdb")), testhilfen::als_Datei(kleine_Datenbank(2)));
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Anzahl_Lieder, 2);
    ASSERT_TRUE(speichere_Datenbank(false));
    // The save uses the standard spelling and removes the file under the old one; otherwise the
    // folder would hold two databases.
    EXPECT_TRUE(QFile::exists(mdb()));
    EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("mp3_info.mdb"))));
}

TEST_F(DatenbankTest, SongNamesAreReadAgainWhenTheSettingAsks) {
    Einstellungen::Einstellung_Lieder_Namen_lesen = true;
    lege_an(kleine_Datenbank(2));
    testhilfen::ID3v1 tag;
    tag.Titel = "neu 1";
    tag.Artist = "Neu";
    // Only song 1 gets a file. Its name comes from the song number and is asked for before the
    // tables are loaded.
    ASSERT_TRUE(testhilfen::schreibe_MP3(ordner.datei(Lied_Dienste::Lied_Dateiname(1)), testhilfen::stille_Rahmen(2),
                                         4096, testhilfen::ID3v1_Tag(tag)));
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Lieder[1].Titel, QStringLiteral("neu 1"));
    EXPECT_EQ(Lieder[1].Artist, QStringLiteral("Neu"));
    // The size is taken from the file as well, in KB; the database had stored 4001.
    EXPECT_EQ(Lieder[1].Dateigröße, 4);
    // The file of song 2 is missing.
    EXPECT_EQ(Lieder[2].Titel, QStringLiteral("kein Tag/Datei nicht gefunden"));
    EXPECT_EQ(anzeige.Beschreibungen.last(), QStringLiteral("Lieder-Namen/-Größe/-Zeit neu einlesen..."));
    // One report for each of the two songs, then the closing 100.
    EXPECT_EQ(anzeige.Berichte.mid(anzeige.Berichte.size() - 3), (QList<int>{50, 100, 100}));
}

TEST_F(DatenbankTest, ADatabaseConvertedOnlyIntoATemporaryFolderIsNeverSaved) {
    lege_an(kleine_Datenbank(1));
    ASSERT_TRUE(oeffne_Datenbank());
    const QByteArray vorher = lies_Bytes(mdb());
    testhilfen::Temp_Ordner temp;
    // Path and flag are set by hand to imitate a conversion that reached only a temporary folder.
    Konvert_Wert = temp.datei(QStringLiteral("Tempkonv.MDB"));
    schreibe_Bytes(Konvert_Wert, "konvertiert\r\n");
    nur_Temp_konvertiert = true;
    Lieder[1].Anzahl = 5;
    // The save warns instead of writing, then deletes the temporary file and clears the flag.
    EXPECT_FALSE(speichere_Datenbank(true));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Die Datenbank wurde nur in ein Temp-Verzeichnis konvertiert.\r\r"
                                                  "Alle Änderungen gehen beim schließen verloren."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank speichern"));
    EXPECT_FALSE(QFile::exists(Konvert_Wert));
    EXPECT_FALSE(nur_Temp_konvertiert);
    EXPECT_EQ(lies_Bytes(mdb()), vorher);
    EXPECT_EQ(anzeige.Berichte.last(), 100);
}

// Guards the line constants against changes to kleine_Datenbank: a shifted constant would make the
// damage tests spoil the wrong line. It needs no fixture, as it touches no globals.
TEST(KleineDatenbank, LineNumbersOfTheFixture) {
    const QStringList z = kleine_Datenbank(2);
    EXPECT_EQ(z[Schemas_Zeile], QStringLiteral(" 1 "));
    EXPECT_EQ(z[Schema_1_Zeile + 1], QStringLiteral("Rock und Pop"));
    EXPECT_EQ(z[Liedanzahl_Zeile], QStringLiteral(" 2 "));
    EXPECT_EQ(z[Lied_1_Zeile + 4], QStringLiteral("Titel 1"));
    EXPECT_EQ(z[Lied_1_Zeile + Zeilen_pro_Lied + 4], QStringLiteral("Titel 2"));
    // 37 + 2 * 8 = 53 lines: nothing follows the last song.
    EXPECT_EQ(z.size(), Lied_1_Zeile + 2 * Zeilen_pro_Lied);
}

TEST_F(DatenbankTest, WithoutADatabaseFolderNothingIsSaved) {
    // The tables are filled, so the refusal can only come from the missing folder.
    setze_Standard_Kategorien(true);
    DB_Verzeichnis.clear();
    const QString vorher = QDir::currentPath();
    // With an empty folder name a file would land in the current directory, so that is pointed at
    // the empty test folder, where it would be seen.
    QDir::setCurrent(ordner.pfad());
    EXPECT_FALSE(speichere_Datenbank(false));
    EXPECT_TRUE(QDir(ordner.pfad()).isEmpty());
    // The current directory belongs to the whole process and must not stay in a folder that is
    // about to be deleted.
    QDir::setCurrent(vorher);
}

TEST_F(DatenbankTest, ADamagedFileBesideAWholeTwinOffersTheTwin) {
    // What an interrupted save of an older program left: half a file beside the twin.
    const QByteArray ganz = testhilfen::als_Datei(kleine_Datenbank(40));
    const QByteArray halb = ganz.left(ganz.size() / 2);
    schreibe_Bytes(bak(), ganz);
    schreibe_Bytes(mdb(), halb);

    // First round: No to the twin must leave both files and the empty tables as they are.
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(oeffne_Datenbank());
    ASSERT_EQ(boxen.shown.size(), 1);
    const auto& frage = boxen.shown[0];
    EXPECT_TRUE(frage.text.contains(mdb()) && frage.text.contains(bak())) << frage.text.toStdString();
    EXPECT_EQ(frage.buttons, forms::vbYesNo);
    EXPECT_EQ(lies_Bytes(mdb()), halb);
    EXPECT_EQ(lies_Bytes(bak()), ganz);
    EXPECT_FALSE(Tabellen_geladen());

    boxen.shown.clear();
    // Second round, same files: Yes reads the twin with its 40 songs but does not repair the
    // damaged file yet.
    boxen.answer(forms::vbYes);
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(Anzahl_Lieder, 40);
    // Both stay until the next save replaces the damaged file; then the twin has served.
    EXPECT_EQ(lies_Bytes(mdb()), halb);
    Lieder[1].Anzahl = 5;
    ASSERT_TRUE(speichere_Datenbank(false));
    EXPECT_FALSE(QFile::exists(bak()));
    // Clears the tables so that the values below come from the saved file and not from memory.
    reset();
    DB_Verzeichnis = ordner.pfad();
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Lieder[1].Anzahl, 5);
    EXPECT_EQ(Anzahl_Lieder, 40);
}

TEST_F(DatenbankTest, AWholeFileBesideATwinIsReadWithoutAQuestion) {
    // A save that was interrupted after the new file took its name.
    lege_an(kleine_Datenbank(3));
    // Two songs here against three in the main file, so the count shows which one was read.
    schreibe_Bytes(bak(), testhilfen::als_Datei(kleine_Datenbank(2)));
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(Anzahl_Lieder, 3);
    ASSERT_TRUE(speichere_Datenbank(false));
    EXPECT_FALSE(QFile::exists(bak()));
}

TEST_F(DatenbankTest, TablesAreSavedOnlyIntoTheirOwnFolderAndNotWhileAnOpenRuns) {
    // Nothing loaded: nothing is written.
    EXPECT_FALSE(speichere_Datenbank(false));
    EXPECT_FALSE(QFile::exists(mdb()));
    lege_an(kleine_Datenbank(3));
    ASSERT_TRUE(oeffne_Datenbank());
    const QByteArray vorher = lies_Bytes(mdb());
    // Another folder named while the tables are still this one's.
    testhilfen::Temp_Ordner anderer;
    // Naming a folder does not make the tables belong to it; an open of that folder would.
    DB_Verzeichnis = anderer.pfad();
    EXPECT_FALSE(speichere_Datenbank(false));
    EXPECT_FALSE(QFile::exists(anderer.datei(QStringLiteral("MP3_Info.MDB"))));
    // A save asked for from inside an open (its questions let events run) writes nothing.
    DB_Verzeichnis = ordner.pfad();
    // Both start with the opposite of what is expected, so the test fails if the callback does not
    // run.
    bool gespeichert = true, lief = false;
    // Writes a lock file so that the open stops at the lock question, where the callback gets its
    // turn.
    Zugriffsdatei::schreibe_Zugriffsdatei();
    Boxen_mit_Sperrfrage sperrfrage;
    boxen.answer(forms::vbYes);
    sperrfrage.waehrend_der_Sperrfrage = [&] {
        lief = oeffnen_laeuft();
        gespeichert = speichere_Datenbank(false);
    };
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_TRUE(lief);
    EXPECT_FALSE(gespeichert);
    // The mark that an open is running must be taken back at the end, or later saves would be
    // refused.
    EXPECT_FALSE(oeffnen_laeuft());
    EXPECT_EQ(lies_Bytes(mdb()), vorher);
}

TEST_F(DatenbankTest, AnOpenDuringWhichTheSessionEndsTakesNothingOver) {
    // The shutdown state belongs to the process, so this runs in one of its own and cannot reach
    // the other tests.
    testhilfen::in_eigenem_Prozess([&] {
        lege_an(kleine_Datenbank(3));
        ASSERT_TRUE(oeffne_Datenbank());
        testhilfen::Temp_Ordner anderer;
        // Seven songs against the three already loaded, so a takeover would show in the count.
        schreibe_Bytes(anderer.datei(QStringLiteral("MP3_Info.MDB")), testhilfen::als_Datei(kleine_Datenbank(7)));
        DB_Verzeichnis = anderer.pfad();
        Zugriffsdatei::schreibe_Zugriffsdatei();
        Boxen_mit_Sperrfrage sperrfrage;
        // Even with Yes the open has to stop, because the session ended while the question was up.
        boxen.answer(forms::vbYes);
        sperrfrage.waehrend_der_Sperrfrage = [] { forms::beginShutdown(); };
        EXPECT_FALSE(oeffne_Datenbank());
        EXPECT_EQ(Anzahl_Lieder, 3);
        DB_Verzeichnis = ordner.pfad();
        // The tables still belong to the first folder and can be saved there even though the
        // shutdown has begun.
        EXPECT_TRUE(speichere_Datenbank(false));
    });
}
