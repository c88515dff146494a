// The readers of the data files that hold a count and then as many records: a count line that is
// not a number, or records that do not end where the count says, refuse the whole file with one
// message that names it, and the tables in memory stay as they were.

#include "app/core/alben.h"
#include "app/core/backup.h"
#include "app/core/datenbank.h"
#include "app/core/ignorieren.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using testhilfen::Fixture;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// The index of the song count among the lines of a song database file.
int Liedanzahl_Zeile(const QList<QByteArray>& z) {
    int i = 2;
    i += 1 + z[i].trimmed().toInt(); // the categories
    ++i;                             // the number of schemes offered
    for (int s = 1; s <= 9; ++s) i += 2 + z[i].trimmed().toInt();
    return i + 1; // after the backup warning
}

struct Datei {
    const char* name;
    int anzahl;                                         // records in the golden file
    std::function<int(const QList<QByteArray>&)> Zeile; // of the count
    std::function<bool()> lese;
    std::function<int()> Anzahl; // in memory
};

class DatendateienTest : public ::testing::Test {
protected:
    void SetUp() override { alles_leeren(); }
    void TearDown() override { alles_leeren(); }
    static void alles_leeren() {
        Datenbank::reset();
        Albendaten::reset();
        Backup::reset();
        Ignorieren::reset();
    }
    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes boxen;
};

} // namespace

TEST_F(DatendateienTest, DamagedCountsRefuseTheFileAndLeaveTheTables) {
    const auto vierte = [](const QList<QByteArray>&) { return 3; };
    const Datei dateien[] = {
        // The lock file of the last open would ask whether to open the database again.
        {"MP3_Info.MDB", 3, Liedanzahl_Zeile,
         [] {
             QFile::remove(Datenbank::DB_Verzeichnis + QStringLiteral("MP3_Info.DBG"));
             return Datenbank::oeffne_Datenbank();
         },
         [] { return int{Datenbank::Anzahl_Lieder}; }},
        {"MP3_Info.ALB", 2, vierte, [] { return Albendaten::lese_Alben_Datei(QString()); },
         [] { return int{Albendaten::Anzahl_Alben[0]}; }},
        {"MP3_Info.BKV", 3, vierte, [] { return Backup::lese_Backup_Verzeichnis(); },
         [] { return int{Backup::Backup_Verzeichnis_Anzahl}; }},
        {"MP3_Info.LIL", 2, vierte, [] { return Ignorieren::lese_Ignorieren_Liste(); },
         [] { return int{Ignorieren::Ignorieren_Anzahl}; }},
    };
    for (const Datei& d : dateien) {
        const QString pfad = ordner.datei(QString::fromLatin1(d.name));
        const QByteArray golden = lies_Bytes(Fixture(QStringLiteral("golden/") + QString::fromLatin1(d.name)));
        ASSERT_FALSE(golden.isEmpty()) << d.name;
        QList<QByteArray> zeilen = golden.split('\n');
        zeilen.removeLast(); // after the last line end
        const int z = d.Zeile(zeilen);
        ASSERT_EQ(zeilen[z].trimmed().toInt(), d.anzahl) << d.name;

        Datenbank::DB_Verzeichnis = ordner.pfad();
        schreibe_Bytes(pfad, golden);
        ASSERT_TRUE(d.lese()) << d.name;
        ASSERT_EQ(d.Anzahl(), d.anzahl);

        const auto mit_Anzahl = [&](const QByteArray& zeile) {
            QList<QByteArray> neu = zeilen;
            neu[z] = zeile + '\r';
            return neu.join('\n') + '\n';
        };
        // The first text of the first record: the first line after the count that is no number.
        const auto mit_langem_Text = [&] {
            QList<QByteArray> neu = zeilen;
            int t = z + 1;
            while (neu[t].trimmed().toLongLong() != 0 || neu[t].trimmed() == "0") ++t;
            neu[t] = QByteArray(10 * 1024 * 1024, 'A') + '\r';
            return neu.join('\n') + '\n';
        };
        struct Schaden {
            const char* name;
            QByteArray inhalt;
        };
        const Schaden schaeden[] = {
            {"an empty count", mit_Anzahl("")},
            {"a count that is no number", mit_Anzahl("drei")},
            {"a smaller count", mit_Anzahl(" " + QByteArray::number(d.anzahl - 1) + " ")},
            {"a larger count", mit_Anzahl(" " + QByteArray::number(d.anzahl + 1) + " ")},
            {"a line after the last record", golden + "noch etwas\r\n"},
            {"a text of 10 MB, longer than any the program writes", mit_langem_Text()},
        };
        for (const Schaden& s : schaeden) {
            SCOPED_TRACE(std::string(d.name) + ": " + s.name);
            schreibe_Bytes(pfad, s.inhalt);
            boxen.shown.clear();
            EXPECT_FALSE(d.lese());
            ASSERT_EQ(boxen.shown.size(), 1);
            EXPECT_TRUE(boxen.shown[0].text.contains(pfad)) << boxen.shown[0].text.toStdString();
            EXPECT_EQ(d.Anzahl(), d.anzahl);
            EXPECT_EQ(lies_Bytes(pfad), s.inhalt);
        }
        // Blank lines at the end are no records.
        schreibe_Bytes(pfad, golden + "\r\n\r\n");
        boxen.shown.clear();
        EXPECT_TRUE(d.lese()) << d.name;
        EXPECT_TRUE(boxen.shown.isEmpty());
    }
}
