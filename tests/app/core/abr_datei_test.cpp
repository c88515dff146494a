/*
 * Checks how records in MP3_Info.ABR are renumbered and appended. A record is one line: the song
 * number right-aligned to four places, a colon, a blank, then the seconds or the word voll.
 * Renumbering rewrites the file and drops lines it cannot use, while appending leaves all bytes
 * before the new record alone. MP3_Bak.ABR is the twin that holds the records when a save was cut
 * off.
 */
#include "app/core/abr_datei.h"

#include "app/core/datenbank.h"
#include "tests/app/core/im_datenbank_ordner.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

using ABR_Datei::schreibe_ABR_Datei;
using testhilfen::als_Datei;
using testhilfen::Fixture;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// schreibe_ABR_Datei is given no path, so the tests rely on the base to make ordner the folder it
// works in.
class ABRTest : public Im_Datenbank_Ordner<nichts_zu_leeren> {
protected:
    QString abr() const { return ordner.datei(QStringLiteral("MP3_Info.ABR")); }
};

} // namespace

TEST_F(ABRTest, ARenumberingThatTouchesNoRecordWritesTheFileBackByteIdentical) {
    QFile::copy(Fixture(QStringLiteral("golden/MP3_Info.ABR")), abr());
    // This holds only as long as the golden file has no record for 2000 or 2001 and no line that a
    // renumbering would drop.
    schreibe_ABR_Datei(2000, 2001);
    EXPECT_EQ(lies_Bytes(abr()), lies_Bytes(Fixture(QStringLiteral("golden/MP3_Info.ABR"))));
    EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("MP3_Bak.ABR"))));
}

TEST_F(ABRTest, RecordsAreRenumberedAndJunkIsDropped) {
    struct Fall {
        const char* name;
        int alt;
        int neu;
        QStringList vorher;
        QStringList nachher;
    };
    // A neu of 0 means the song was removed. A renamed record keeps its own place, and an older
    // record under the new number goes. Values are normalised: 2.5 becomes 2 and blanks around 17
    // vanish, but 00 is dropped although 0 stays. In "  4: 1" the number is only three places
    // wide, which makes the line too short.
    const Fall faelle[] = {
        {"12 becomes 7, the old 7 goes",
         12,
         7,
         {QStringLiteral("   7: 30"), QStringLiteral("  12: 95"), QStringLiteral("   3: 5")},
         {QStringLiteral("   7: 95"), QStringLiteral("   3: 5")}},
        {"the full mark in capitals is written small",
         12,
         7,
         {QStringLiteral("  12: VOLL")},
         {QStringLiteral("   7: voll")}},
        {"values that are no number go; 0 and rounded seconds stay",
         1,
         2,
         {QStringLiteral("   5: abc"), QStringLiteral("   6: 0"), QStringLiteral("   8: 2.5"),
          QStringLiteral("   9:  17  "), QStringLiteral("  10: 00")},
         {QStringLiteral("   6: 0"), QStringLiteral("   8: 2"), QStringLiteral("   9: 17")}},
        {"short lines and numbers below 1 go",
         1,
         2,
         {QStringLiteral("  4: 1"), QStringLiteral("   0: 12"), QStringLiteral("  -3: 12"), QString()},
         {}},
        {"a removed song loses its record",
         12,
         0,
         {QStringLiteral("  12: 95"), QStringLiteral(" 999: 4")},
         {QStringLiteral(" 999: 4")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe_Bytes(abr(), als_Datei(f.vorher));
        schreibe_ABR_Datei(f.alt, f.neu);
        EXPECT_EQ(QString::fromLatin1(lies_Bytes(abr())), QString::fromLatin1(als_Datei(f.nachher)));
    }
}

TEST_F(ABRTest, WithoutTheFileNothingIsWritten) {
    schreibe_ABR_Datei(1, 2);
    EXPECT_FALSE(QFile::exists(abr()));
}

TEST_F(ABRTest, AnAppendedRecordFollowsTheRecordsThereUnchanged) {
    using ABR_Datei::haenge_an;
    // The file is made with the first record.
    ASSERT_TRUE(haenge_an(ordner.pfad(), 12, 95));
    EXPECT_EQ(lies_Bytes(abr()), als_Datei({QStringLiteral("  12: 95")}));
    // Records of any kind stay byte for byte, also those a reader skips.
    const QByteArray vorher = als_Datei(
        {QStringLiteral("  12: 95"), QStringLiteral("   5: abc"), QStringLiteral("x"), QStringLiteral(" 999: VOLL")});
    schreibe_Bytes(abr(), vorher);
    // A missing number of seconds is written as voll. 4711 fills the four places, while 3 gets
    // three blanks in front.
    ASSERT_TRUE(haenge_an(ordner.pfad(), 4711, std::nullopt));
    ASSERT_TRUE(haenge_an(ordner.pfad(), 3, 0));
    EXPECT_EQ(lies_Bytes(abr()), vorher + als_Datei({QStringLiteral("4711: voll"), QStringLiteral("   3: 0")}));
    EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("MP3_Bak.ABR"))));
}

TEST_F(ABRTest, AnAppendAfterAnInterruptedSaveKeepsTheRecordsOfTheTwin) {
    // A save was killed after the file became the twin and before the new one took its place.
    const QByteArray alt = als_Datei({QStringLiteral("   1: 10"), QStringLiteral("   2: voll")});
    schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Bak.ABR")), alt);
    // Only the twin exists here, so the append has to start from its records; starting from an
    // empty file would lose songs 1 and 2. Afterwards the twin is gone and its bytes stand in the
    // main file.
    ASSERT_TRUE(ABR_Datei::haenge_an(ordner.pfad(), 3, 7));
    EXPECT_EQ(lies_Bytes(abr()), alt + als_Datei({QStringLiteral("   3: 7")}));
    EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("MP3_Bak.ABR"))));
}
