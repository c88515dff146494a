/*
 * Checks the album tables and their file MP3_Info.ALB. Reading with an empty path fills set 0 from
 * the open database's folder, and reading with a path fills set 1, the import set. Tables, counts
 * and the flags Alben_geladen and Alben_geändert are global, so the fixture resets them before and
 * after each test. Writing needs an earlier read or neue_Datenbank, which ties set 0 to a folder.
 * Message boxes are scripted: answers are queued beforehand and the boxes shown are recorded.
 */
#include "app/core/alben.h"

#include "app/core/datenbank.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Albendaten;
using forms::ScriptedMessageBoxes;
using testhilfen::als_Datei;
using testhilfen::Fixture;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

class AlbenTest : public ::testing::Test {
protected:
    // The clock is fixed because a new album takes its year from it; the tests expect 2026.
    void SetUp() override {
        reset();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        rt::DateTime heute;
        rt::DateTime::DateSerial(2026, 12, 12, heute);
        uhr.set(heute);
        rt::setClock(&uhr);
    }
    void TearDown() override {
        // The clock was installed by its address and uhr dies with the fixture, so it has to be
        // taken out here.
        rt::setClock(nullptr);
        reset();
        Datenbank::reset();
    }
    QString alb() const { return ordner.datei(QStringLiteral("MP3_Info.ALB")); }
    void lege_Golden_an() { QFile::copy(Fixture(QStringLiteral("golden/MP3_Info.ALB")), alb()); }

    testhilfen::Temp_Ordner ordner;
    ScriptedMessageBoxes boxen;
    rt::ManualClock uhr;
};

// Gives the three header lines: program, version and kind. A version such as V 1.02 03 makes the
// reader ask before it goes on.
QStringList Kopf(const char* version = "V 1.02 16") {
    return {QStringLiteral("Soravel"), QString::fromLatin1(version), QStringLiteral("Datenbank Alben-Verwaltung")};
}

} // namespace

TEST_F(AlbenTest, TheAlbumFileReadsAndWritesBackByteIdentical) {
    lege_Golden_an();
    ASSERT_TRUE(lese_Alben_Datei(QString()));
    EXPECT_TRUE(Alben_geladen);
    EXPECT_FALSE(Alben_geändert);
    ASSERT_EQ(Anzahl_Alben[0], 2);
    // The first index is the set, the second the album and, for Alben_Titel, the third the title.
    // Albums and titles count from 1.
    EXPECT_EQ(Alben(0, 1).Interpret, QStringLiteral("Die Ärzte"));
    EXPECT_EQ(Alben(0, 1).Jahr, 1998);
    EXPECT_TRUE(Alben(0, 1).Kennzeichen);
    EXPECT_EQ(Alben(0, 1).Titelzahl, 2);
    const Album_Titel& t = Alben_Titel(0, 1, 1);
    EXPECT_EQ(t.Titel, QStringLiteral("Männer sind Schweine"));
    EXPECT_TRUE(t.verknuepft);
    EXPECT_EQ(t.Lied_Nr, 17);
    EXPECT_EQ(t.Dauer, rt::DateTime::TimeSerial(0, 3, 25));
    EXPECT_EQ(Alben_Titel(0, 1, 2).Titel, QStringLiteral("Rebell, \"live\""));
    EXPECT_EQ(Alben(0, 2).Titelzahl, 0);

    ASSERT_TRUE(schreibe_Alben_Datei());
    EXPECT_EQ(lies_Bytes(alb()), lies_Bytes(Fixture(QStringLiteral("golden/MP3_Info.ALB"))));
    EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("MP3_Bak.ALB"))));
}

TEST_F(AlbenTest, TheImportSetLeavesTheOpenDatabasesAlbumsAndFlagsAlone) {
    lege_Golden_an();
    testhilfen::Temp_Ordner andere;
    // After the header come the number of albums, then for the album its number of titles, artist,
    // year, a T/F flag and its title. The title 99 is text here, not a number.
    schreibe_Bytes(andere.datei(QStringLiteral("Import.ALB")),
                   als_Datei(Kopf("V 1.02 03") + QStringList{QStringLiteral(" 1 "), QStringLiteral(" 0 "),
                                                             QStringLiteral("Nena"), QStringLiteral(" 1983 "),
                                                             QStringLiteral("F"), QStringLiteral("99")}));
    boxen.answer(forms::vbYes); // read the older version
    ASSERT_TRUE(lese_Alben_Datei(andere.datei(QStringLiteral("Import.ALB"))));
    EXPECT_EQ(Anzahl_Alben[1], 1);
    EXPECT_EQ(Alben(1, 1).Titel, QStringLiteral("99"));
    // Set 1 is filled now, but both flags speak for set 0 alone and stay false.
    EXPECT_FALSE(Alben_geladen);
    EXPECT_FALSE(Alben_geändert);

    // The same version question for the own file marks it to be written anew.
    schreibe_Bytes(alb(), als_Datei(Kopf("V 1.02 03") + QStringList{QStringLiteral(" 0 ")}));
    boxen.answer(forms::vbYes);
    ASSERT_TRUE(lese_Alben_Datei(QString()));
    EXPECT_TRUE(Alben_geladen);
    EXPECT_TRUE(Alben_geändert);
    EXPECT_EQ(Anzahl_Alben[0], 0) << "a count of 0 reads as loaded, without albums";
    // Reading the own file leaves the import set as it was.
    EXPECT_EQ(Anzahl_Alben[1], 1);
}

TEST_F(AlbenTest, BadFilesAreRefusedWithTheirMessageAndChangeNothing) {
    lege_Golden_an();
    // Set 0 is loaded first so that the checks after the loop can show that no refused import
    // touched it.
    ASSERT_TRUE(lese_Alben_Datei(QString()));
    struct Fall {
        const char* name;
        QStringList zeilen;
        const char* anfang;
    };
    const QString pfad = ordner.datei(QStringLiteral("Fremd.ALB"));
    // The two counts lie just past the bounds of 5000 albums and 200 titles. The file cut short
    // promises two albums and ends after the first one's number of titles. A file that ends within
    // the header gets the message about opening, not the one about reading.
    const Fall faelle[] = {
        {"another kind tag",
         {QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral("Backup-Verzeichnis")},
         "Die Alben-Verwaltung-Datei ("},
        {"more albums than the table holds", Kopf() + QStringList{QStringLiteral(" 5001 ")},
         "Es ist ein Fehler beim lesen der Alben-Verwaltungsdatei aufgetreten!"},
        {"more titles than an album holds",
         Kopf() + QStringList{QStringLiteral(" 1 "), QStringLiteral(" 201 "), QStringLiteral("A"),
                              QStringLiteral(" 1 "), QStringLiteral("F"), QStringLiteral("T")},
         "Es ist ein Fehler beim lesen der Alben-Verwaltungsdatei aufgetreten!"},
        {"cut short", Kopf() + QStringList{QStringLiteral(" 2 "), QStringLiteral(" 0 ")},
         "Es ist ein Fehler beim lesen der Alben-Verwaltungsdatei aufgetreten!"},
        {"cut in the header",
         {QStringLiteral("Soravel")},
         "Es ist ein Fehler beim öffnen der Alben-Verwaltungsdatei aufgetreten!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe_Bytes(pfad, als_Datei(f.zeilen));
        // The boxes of earlier cases would otherwise be counted in the size checked below.
        boxen.shown.clear();
        EXPECT_FALSE(lese_Alben_Datei(pfad));
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_TRUE(boxen.shown[0].text.startsWith(QString::fromUtf8(f.anfang))) << boxen.shown[0].text.toStdString();
        EXPECT_TRUE(boxen.shown[0].text.contains(pfad)) << "every message names the file";
        // Even a file that breaks off inside its first album leaves no album counted in set 1.
        EXPECT_EQ(Anzahl_Alben[1], 0);
    }
    EXPECT_EQ(Anzahl_Alben[0], 2);
    EXPECT_EQ(Alben_Titel(0, 1, 1).Lied_Nr, 17);
}

TEST_F(AlbenTest, NewAlbumsAndTitlesStartAfreshWithinTheirBounds) {
    // A slot that held an album before is started afresh in every field.
    Alben(0, 1).Kennzeichen = true;
    // The new album has 0 titles, yet slot 5 must come out cleared as well, with the default name
    // Lied Nr. 5 made from its index.
    Alben_Titel(0, 1, 5) = {QStringLiteral("x"), QStringLiteral("y"), true, 99, rt::DateTime::TimeSerial(0, 1, 0)};
    ASSERT_EQ(neues_Album(), 1);
    const Album& a = Alben(0, 1);
    EXPECT_EQ(a.Titel, QStringLiteral("Album Nr. 1"));
    EXPECT_EQ(a.Jahr, 2026);
    EXPECT_FALSE(a.Kennzeichen);
    EXPECT_EQ(a.Titelzahl, 0);
    EXPECT_FALSE(Alben_Titel(0, 1, 5).verknuepft);
    EXPECT_EQ(Alben_Titel(0, 1, 5).Lied_Nr, 0);
    EXPECT_EQ(Alben_Titel(0, 1, 5).Titel, QStringLiteral("Lied Nr. 5"));

    // A new title takes its artist from the album, so the artist has to be set before the loop.
    Alben(0, 1).Interpret = QStringLiteral("Nena");
    for (int t = 1; t <= 200; ++t) ASSERT_EQ(neuer_Album_Titel(1), t);
    EXPECT_EQ(Alben_Titel(0, 1, 200).Interpret, QStringLiteral("Nena"));
    // 0 is the refusal, which no title can have as its number. The album's count stays at 200.
    EXPECT_EQ(neuer_Album_Titel(1), 0);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Maximal 200 pro Album möglich!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Soravel"));
    EXPECT_EQ(Alben(0, 1).Titelzahl, 200);

    // Setting the count by hand reaches the bound without making 5000 albums.
    Anzahl_Alben[0] = 5000;
    EXPECT_EQ(neues_Album(), 0);
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Maximal 5000 Alben möglich!"));
    EXPECT_EQ(Anzahl_Alben[0], 5000);
    // Indexes outside the tables never reach them.
    Alben(0, 5001).Titel = QStringLiteral("draußen");
    Alben_Titel(0, 1, 201).Titel = QStringLiteral("draußen");
    // The text assigned to album 5001 above is not kept: the next access gives an empty one.
    EXPECT_TRUE(Alben(0, 5001).Titel.isEmpty());
}

TEST_F(AlbenTest, RenumberedAndRemovedSongsAreFollowedInTheAlbums) {
    lege_Golden_an();
    ersetze_Lied_Nr_in_Alben(17, 4); // reads the file first
    EXPECT_TRUE(Alben_geladen);
    EXPECT_TRUE(Alben_geändert);
    EXPECT_EQ(Alben_Titel(0, 1, 1).Lied_Nr, 4);
    // A new number of 0 stands for a removed song. The link is cut and the number cleared, but the
    // title text stays in the album.
    ersetze_Lied_Nr_in_Alben(4, 0);
    EXPECT_EQ(Alben_Titel(0, 1, 1).Lied_Nr, 0);
    EXPECT_FALSE(Alben_Titel(0, 1, 1).verknuepft);
    EXPECT_EQ(Alben_Titel(0, 1, 1).Titel, QStringLiteral("Männer sind Schweine"));
    // An unlinked title with the old number stays as it is.
    EXPECT_EQ(Alben_Titel(0, 1, 2).Lied_Nr, 0);

    // With nothing loaded and no file to read, a renumbering has nothing to follow. That is no
    // error, so no box may appear.
    reset();
    QFile::remove(alb());
    ersetze_Lied_Nr_in_Alben(1, 2);
    EXPECT_FALSE(Alben_geladen);
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(AlbenTest, AFailedWriteKeepsTheLastCompleteFile) {
    lege_Golden_an();
    ASSERT_TRUE(lese_Alben_Datei(QString()));
    neues_Album();
    {
        // The size limit makes the write fail partway. It ends with this block, so the write at
        // the end of the test is free of it.
        testhilfen::Dateigroessen_Grenze grenze(100);
        EXPECT_FALSE(schreibe_Alben_Datei());
    }
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Es ist ein Fehler beim schreiben der Alben-Verzwaltung aufgetreten!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Alben-Verwaltung schreiben"));
    EXPECT_EQ(lies_Bytes(alb()), lies_Bytes(Fixture(QStringLiteral("golden/MP3_Info.ALB"))));
    EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("MP3_Bak.ALB"))));

    // Dropping the tables and reading again shows that the file on disk is still whole: it has its
    // 2 albums and not the one added before the failed write.
    reset();
    ASSERT_TRUE(lese_Alben_Datei(QString()));
    EXPECT_EQ(Anzahl_Alben[0], 2);
    EXPECT_TRUE(schreibe_Alben_Datei());
}

TEST_F(AlbenTest, AlbumsAreWrittenOnlyIntoTheFolderTheyWereReadFromOrMadeFor) {
    // Never read: nothing is written.
    neues_Album();
    EXPECT_FALSE(schreibe_Alben_Datei());
    EXPECT_FALSE(QFile::exists(alb()));
    // Read from one folder, never written into another.
    lege_Golden_an();
    ASSERT_TRUE(lese_Alben_Datei(QString()));
    testhilfen::Temp_Ordner anderer;
    // The folder changes while albums are loaded. A write now would put one database's albums into
    // another.
    Datenbank::DB_Verzeichnis = anderer.pfad();
    EXPECT_FALSE(schreibe_Alben_Datei());
    EXPECT_FALSE(QFile::exists(anderer.datei(QStringLiteral("MP3_Info.ALB"))));
    // A new database gets its albums where it was made.
    neue_Datenbank();
    neues_Album();
    EXPECT_TRUE(schreibe_Alben_Datei());
    EXPECT_TRUE(QFile::exists(anderer.datei(QStringLiteral("MP3_Info.ALB"))));
}
