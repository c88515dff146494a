/*
 * Checks that opening a database of version 1.00 or 1.01 converts it to the current layout. The
 * tests write an old file, queue the answers to the message boxes, call oeffne_Datenbank, and then
 * compare the tables in memory and the bytes on disk. When the database folder cannot be written,
 * the conversion may go to the temporary folder, and such a database cannot be saved. The folder,
 * the TEMP variable and the tables are shared state that the fixture sets up and puts back.
 */
#include "app/core/konverter.h"

#include "app/core/datenbank.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Datenbank;
using forms::ScriptedMessageBoxes;
using testhilfen::als_Datei;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// A scheme takes three lines: how many categories it has, its name, and the category numbers, here
// just category 1.
QStringList Neun_Schemas() {
    QStringList z;
    for (int s = 1; s <= 9; ++s)
        z << QStringLiteral(" 1 ") << QStringLiteral("Schema %1").arg(s) << QStringLiteral(" 1 ");
    return z;
}

// A database of version 1.01: two categories, scheme 1 "Beide" with both, two songs.
QStringList Datenbank_1_01(int lieder_angegeben = 2) {
    // After the two categories come the number of schemes, 1, and then scheme 1 with four lines,
    // since it has two categories.
    QStringList z{QStringLiteral("Soravel"), QStringLiteral("V 1.01 04"), QStringLiteral(" 2 "),
                  QStringLiteral("Alle"),    QStringLiteral("Rock, Pop"), QStringLiteral(" 1 "),
                  QStringLiteral(" 2 "),     QStringLiteral("Beide"),     QStringLiteral(" 1 "),
                  QStringLiteral(" 2 ")};
    // mid(3) drops the three lines of the first default scheme, whose place "Beide" has taken, and
    // leaves schemes 2 to 9.
    z << Neun_Schemas().mid(3);
    // Only the stated number changes with the parameter; the songs that follow are always two.
    z << QStringLiteral(" %1 ").arg(lieder_angegeben);
    z << QStringLiteral(" 5 ") << QStringLiteral("Nena") << QStringLiteral(" 3900 ") << QStringLiteral(" 2 ")
      << QStringLiteral("99 Luftballons");
    z << QStringLiteral(" 0 ") << QStringLiteral("Björk") << QStringLiteral(" 4100 ") << QStringLiteral(" 1 ")
      << QStringLiteral("Army of Me");
    return z;
}

// What the current layout holds for Datenbank_1_01.
QStringList Datenbank_aktuell() {
    QStringList z{QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral(" 2 "),
                  QStringLiteral("Alle"),    QStringLiteral("Rock, Pop"), QStringLiteral(" 1 "),
                  QStringLiteral(" 2 "),     QStringLiteral("Beide"),     QStringLiteral(" 1 "),
                  QStringLiteral(" 2 ")};
    // Compared with 1.01 there is one more number before the count of songs, and each song gains
    // three lines of "0" after its title.
    z << Neun_Schemas().mid(3) << QStringLiteral(" 0 ") << QStringLiteral(" 2 ");
    z << QStringLiteral(" 5 ") << QStringLiteral("Nena") << QStringLiteral(" 3900 ") << QStringLiteral(" 2 ")
      << QStringLiteral("99 Luftballons") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    z << QStringLiteral(" 0 ") << QStringLiteral("Björk") << QStringLiteral(" 4100 ") << QStringLiteral(" 1 ")
      << QStringLiteral("Army of Me") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    return z;
}

// The same database in version 1.00: names as input fields, artist and title as coded text
// (the byte 130 stands for a comma, 128 for a line break).
QStringList Datenbank_1_00() {
    // This layout has no scheme lines: the count of songs follows the categories directly. The
    // name with a comma stands in quotes, so that the comma does not end the field. U+20AC and
    // U+201A are the characters that Windows-1252 keeps at 128 and 130.
    return {QStringLiteral("Soravel"),
            QStringLiteral("V 1.00 06"),
            QStringLiteral(" 2 "),
            QStringLiteral("Alle"),
            QStringLiteral("\"Rock, Pop\""),
            QStringLiteral(" 1 "),
            QStringLiteral(" 5 "),
            QStringLiteral("Nena"),
            QStringLiteral(" 3900 "),
            QStringLiteral(" 2 "),
            QStringLiteral("99 Luftballons") + QChar(0x20AC) + QStringLiteral("Remix") + QChar(0x201A) +
                QStringLiteral(" live")};
}

class KonverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        // The trailing slash is needed, because file names are appended to the folder as they are.
        DB_Verzeichnis = db.pfad() + QStringLiteral("db/");
        QDir().mkpath(DB_Verzeichnis);
        alt_TEMP_ = qgetenv("TEMP");
        qputenv("TEMP", temp.pfad().toUtf8());
    }
    void TearDown() override {
        // The folder gets its write permission back while DB_Verzeichnis still names it, so that
        // the temporary folder can be removed with its contents.
        QFile::setPermissions(DB_Verzeichnis, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TEMP", alt_TEMP_);
        reset();
    }
    QString mdb() const { return DB_Verzeichnis + QStringLiteral("MP3_Info.MDB"); }
    // This takes the write permission from the folder, not from the file: the database can still
    // be read, but nothing can be created or renamed beside it.
    void schreibgeschuetzt() { QFile::setPermissions(DB_Verzeichnis, QFile::ReadOwner | QFile::ExeOwner); }

    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner temp;
    ScriptedMessageBoxes boxen;
    QByteArray alt_TEMP_;
};

} // namespace

TEST_F(KonverterTest, A101DatabaseGetsPlayingTimesAndTheBackupWarning) {
    schreibe_Bytes(mdb(), als_Datei(Datenbank_1_01()));
    // Yes to the question whether the old database is to be converted.
    boxen.answer(forms::vbYes);
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Schemas_Anzahl, 1);
    EXPECT_EQ(Schema_Name[1], QStringLiteral("Beide"));
    EXPECT_EQ(Anzahl_Lieder, 2);
    EXPECT_EQ(Lieder[2].Artist, QStringLiteral("Björk"));
    EXPECT_EQ(Lieder[2].Dauer, rt::DateTime::TimeSerial(0, 0, 0));
    EXPECT_FALSE(nur_Temp_konvertiert);
    EXPECT_EQ(lies_Bytes(mdb()), als_Datei(Datenbank_aktuell()));
    // The backup kept during the conversion is gone once the new file is in place.
    EXPECT_FALSE(QFile::exists(DB_Verzeichnis + QStringLiteral("konvert.bak")));
}

TEST_F(KonverterTest, A100DatabaseGetsNineSchemesAndDecodedNames) {
    schreibe_Bytes(mdb(), als_Datei(Datenbank_1_00()));
    boxen.answer(forms::vbYes);
    ASSERT_TRUE(oeffne_Datenbank());
    EXPECT_EQ(Kategorie_Name[2], QStringLiteral("Rock, Pop"));
    // No scheme counts as in use, yet the nine places are filled with a name and category 1 each,
    // as the current layout has lines for nine.
    EXPECT_EQ(Schemas_Anzahl, 0);
    for (int s = 1; s <= 9; ++s) {
        EXPECT_EQ(Schema_Name[s], QStringLiteral("Schema %1").arg(s));
        EXPECT_EQ(Schema_Anzahl[s], 1);
        EXPECT_EQ(Schema_Kategorie[1][s], 1);
    }
    ASSERT_EQ(Anzahl_Lieder, 1);
    // The coded line break becomes a space and the coded comma a real one.
    EXPECT_EQ(Lieder[1].Titel, QStringLiteral("99 Luftballons Remix, live"));
    EXPECT_TRUE(lies_Bytes(mdb()).startsWith("Soravel\r\nV 1.02 16\r\n"));
    EXPECT_FALSE(QFile::exists(DB_Verzeichnis + QStringLiteral("konvert.bak")));
}

TEST_F(KonverterTest, AFileThatCannotBeCopiedStaysInItsPlace) {
    // The reader runs out of lines at the third song. The conversion then fails as a whole: the
    // old file keeps its bytes, no backup stays behind and no songs remain in memory.
    const QByteArray kaputt = als_Datei(Datenbank_1_01(3)); // says three songs, holds two
    schreibe_Bytes(mdb(), kaputt);
    boxen.answer(forms::vbYes);
    EXPECT_FALSE(oeffne_Datenbank());
    EXPECT_EQ(lies_Bytes(mdb()), kaputt);
    EXPECT_FALSE(QFile::exists(DB_Verzeichnis + QStringLiteral("konvert.bak")));
    EXPECT_EQ(Anzahl_Lieder, 0);
}

TEST_F(KonverterTest, AReadOnlyDatabaseConvertsIntoTheTemporaryFolderAndCannotBeSaved) {
    for (const bool version_1_00 : {false, true}) {
        SCOPED_TRACE(version_1_00 ? "1.00" : "1.01");
        // The folder name is kept aside because reset() clears the database state, and it is put
        // back for this pass.
        const QString ordner = DB_Verzeichnis;
        reset();
        DB_Verzeichnis = ordner;
        // The first pass left the folder read-only, and the next original could not be written
        // without this.
        QFile::setPermissions(DB_Verzeichnis, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray original = als_Datei(version_1_00 ? Datenbank_1_00() : Datenbank_1_01());
        schreibe_Bytes(mdb(), original);
        schreibgeschuetzt();
        // Permission bits alone do not stop a process that runs as root, hence this guard for the
        // rest of the pass.
        testhilfen::Ohne_Rechte_Ueberschreibung ohne;
        boxen.shown.clear();
        boxen.answer(forms::vbYes); // convert
        boxen.answer(forms::vbYes); // into the temporary folder
        ASSERT_TRUE(oeffne_Datenbank());
        EXPECT_TRUE(nur_Temp_konvertiert);
        EXPECT_EQ(Konvert_Wert, temp.pfad() + QStringLiteral("Tempkonv.MDB"));
        EXPECT_EQ(Anzahl_Lieder, version_1_00 ? 1 : 2);
        EXPECT_EQ(Lieder[1].Artist, QStringLiteral("Nena"));
        // The first box is the question about converting, the second reports the failed write and
        // offers the temporary folder.
        ASSERT_GE(boxen.shown.size(), 2);
        EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Datenbank konvertieren"));
        EXPECT_TRUE(boxen.shown[1].text.startsWith(
            QStringLiteral("Es ist es Fehler beim schreiben der neuen Datenbank-Datei aufgetreten!\r\r")));
        EXPECT_EQ(lies_Bytes(mdb()), original);

        boxen.shown.clear();
        // Saving is refused with a message, and the temporary file is removed at the same moment;
        // the original stays untouched.
        EXPECT_FALSE(speichere_Datenbank(false));
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Die Datenbank wurde nur in ein Temp-Verzeichnis konvertiert.\r\r"
                                                      "Alle Änderungen gehen beim schließen verloren."));
        EXPECT_FALSE(QFile::exists(Konvert_Wert));
        EXPECT_EQ(lies_Bytes(mdb()), original);
    }
}

TEST_F(KonverterTest, DecliningTheTemporaryFolderLeavesTheDatabaseUnopened) {
    schreibe_Bytes(mdb(), als_Datei(Datenbank_1_01()));
    schreibgeschuetzt();
    testhilfen::Ohne_Rechte_Ueberschreibung ohne;
    boxen.answer(forms::vbYes);
    // The second answer declines the temporary folder, so no converted file may be left there.
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(oeffne_Datenbank());
    EXPECT_FALSE(nur_Temp_konvertiert);
    EXPECT_FALSE(QFile::exists(temp.pfad() + QStringLiteral("Tempkonv.MDB")));
}

TEST(Temp_Verzeichnis, TheFirstVariableThatIsSetNamesIt) {
    const QByteArray namen[] = {"TEMP", "TMP", "TMPDIR"};
    QByteArray alt[3];
    for (int i = 0; i < 3; ++i) alt[i] = qgetenv(namen[i].constData());
    struct Fall {
        const char* temp;
        const char* tmp;
        const char* tmpdir;
        const char* ordner;
    };
    // An empty variable counts as not set, and the next one is tried, with /tmp/ as the last
    // resort. A missing slash is added at the end, but the one in "/b/" is not doubled.
    const Fall faelle[] = {
        {"/a", "/b", "/c", "/a/"}, {"", "/b/", "/c", "/b/"}, {"", "", "/c", "/c/"}, {"", "", "", "/tmp/"}};
    for (const Fall& f : faelle) {
        qputenv("TEMP", f.temp);
        qputenv("TMP", f.tmp);
        qputenv("TMPDIR", f.tmpdir);
        EXPECT_EQ(Konverter::Temp_Verzeichnis(), QString::fromLatin1(f.ordner));
    }
    for (int i = 0; i < 3; ++i) {
        // A null value means that the variable was not set, which is not the same as set to empty,
        // so it is removed instead of written back.
        if (alt[i].isNull()) {
            qunsetenv(namen[i].constData());
        } else {
            qputenv(namen[i].constData(), alt[i]);
        }
    }
}
