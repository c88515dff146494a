/*
 * Checks playlists in both directions: song numbers become lines with full paths into the database
 * folder, and lines become song numbers again. Writing is compared byte by byte, including what
 * remains on disk after a failure. Reading is checked from the single line up to whole contents
 * with mixed line ends and encodings, where the caller passes the playlist's folder, the database
 * folder and the highest valid song number. The last test covers the splitting into fields and the
 * joining of paths.
 */
#include "app/core/m3u.h"

#include "app/core/datenbank.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

// A database folder with an umlaut and a comma in its name, inside a temporary folder.
class M3U_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = db();
        // The temporary folder is only the parent, so the database folder has to be made before a
        // list can be written into it.
        ASSERT_TRUE(QDir().mkpath(db()));
    }
    void TearDown() override { Datenbank::reset(); }

    // The slash at the end belongs to the value: file names are appended to it directly, and tests
    // that need the plain folder name chop it off.
    QString db() const { return ordner.pfad() + QStringLiteral("Lieder Ä, ü/"); }
    // The bytes of the database folder as the file holds them (UTF-8).
    QByteArray db_Bytes() const { return ordner.pfad().toUtf8() + "Lieder \xC3\x84, \xC3\xBC/"; }

    testhilfen::Temp_Ordner ordner;
};

} // namespace

TEST_F(M3U_Test, WritesOneCrLfLinePerSongInOrderWithDuplicatesAndNothingElse) {
    // The numbers are neither sorted nor unique, so a writer that orders them or drops the second
    // 7 fails. Each is filled up to eight digits: 4321 becomes 00004321.MP3.
    const std::vector<std::int32_t> lieder{7, 4321, 7, 12};
    const QByteArray erwartet = db_Bytes() + "00000007.MP3\r\n" + db_Bytes() + "00004321.MP3\r\n" + db_Bytes() +
                                "00000007.MP3\r\n" + db_Bytes() + "00000012.MP3\r\n";
    EXPECT_EQ(M3U::Inhalt(lieder), erwartet);
    // No songs give no bytes at all, not even a header line.
    EXPECT_EQ(M3U::Inhalt({}), QByteArray());

    const QString pfad = db() + QStringLiteral("Liste.M3U");
    ASSERT_TRUE(M3U::schreibe(pfad, lieder));
    EXPECT_EQ(lies_Bytes(pfad), erwartet);
    // A second write replaces the file.
    ASSERT_TRUE(M3U::schreibe(pfad, std::vector<std::int32_t>{3}));
    // The new list is shorter than the old one, so comparing the whole file also shows that no old
    // lines remain behind it.
    EXPECT_EQ(lies_Bytes(pfad), db_Bytes() + "00000003.MP3\r\n");
}

TEST_F(M3U_Test, AWriteThatCannotHappenAnswersFalseAndLeavesTheOldFileWhole) {
    const std::vector<std::int32_t> lieder{1, 2};
    const QString fehlt = ordner.pfad() + QStringLiteral("fehlt/Liste.M3U");
    EXPECT_FALSE(M3U::schreibe(fehlt, lieder));
    // The missing folder is not created on the way.
    EXPECT_FALSE(QFile::exists(fehlt));

    const QString pfad = ordner.pfad() + QStringLiteral("Liste.M3U");
    schreibe_Bytes(pfad, "alter Inhalt\r\n");
    {
        // A process that may override permissions would write in spite of the mode set below, and
        // the test would prove nothing.
        testhilfen::Ohne_Rechte_Ueberschreibung ohne;
        // Mode 0555 forbids new entries in the folder but leaves the list itself as it was. The
        // write must therefore fail before it touches the old content. The mode is set back within
        // the block, so that the folder can be cleaned up later.
        ASSERT_EQ(::chmod(QFile::encodeName(ordner.pfad()).constData(), 0555), 0);
        EXPECT_FALSE(M3U::schreibe(pfad, lieder));
        ::chmod(QFile::encodeName(ordner.pfad()).constData(), 0755);
    }
    EXPECT_EQ(lies_Bytes(pfad), QByteArray("alter Inhalt\r\n"));
    // Hidden files are listed as well, so a temporary file left by the failed write would show up
    // here.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Liste.M3U")});
}

TEST_F(M3U_Test, ALineNamesASongOnlyAsAFileOfTheDatabaseFolderWithANumberOfThisDatabase) {
    const QString anderer = ordner.pfad() + QStringLiteral("anderer");
    const QString db_ohne = db().chopped(1);
    // An nr of 0 means that the line names no song, which is free for this because songs count
    // from 1.
    const struct {
        QString zeile;
        QString Playlist_Ordner;
        std::int32_t nr;
    } faelle[] = {
        {db() + QStringLiteral("00000002.MP3"), anderer, 2},
        {db() + QStringLiteral("00000020.MP3"), anderer, 20},
        // The folder and the name compare without regard to case.
        {db().toLower() + QStringLiteral("00000003.mp3"), anderer, 3},
        {db().toUpper() + QStringLiteral("00000004.Mp3"), anderer, 4},
        // The number is the leading digits of the name.
        {db() + QStringLiteral("5 - Artist - Titel.MP3"), anderer, 5},
        {db() + QStringLiteral("00000000.MP3"), anderer, 0},
        {db() + QStringLiteral("00000021.MP3"), anderer, 0},
        {db() + QStringLiteral("100000000002.MP3"), anderer, 0},
        {db() + QStringLiteral("Titel.MP3"), anderer, 0},
        {db() + QStringLiteral("00000002.MP3.bak"), anderer, 0},
        {db() + QStringLiteral("00000002.WAV"), anderer, 0},
        // Only the database folder itself.
        {db() + QStringLiteral("Neu/00000002.MP3"), anderer, 0},
        {db() + QStringLiteral("12/00000002.MP3"), anderer, 0},
        {anderer + QStringLiteral("/00000002.MP3"), anderer, 0},
        {QStringLiteral("C:\\Lieder\\00000002.MP3"), db_ohne, 0},
        // Relative to the playlist's folder.
        {QStringLiteral("00000002.MP3"), db_ohne, 2},
        {QStringLiteral("00000002.MP3"), anderer, 0},
        {QStringLiteral("../Lieder Ä, ü/00000006.MP3"), anderer, 6},
        {QStringLiteral("./00000007.mp3"), db_ohne, 7},
        // Lines of extended playlists, and empty ones.
        {QStringLiteral("#EXTM3U"), db_ohne, 0},
        {QStringLiteral("#EXTINF:123,Artist - Titel"), db_ohne, 0},
        {QString(), db_ohne, 0},
    };
    // With 20 as the highest number, 20 is taken and 21 is not. 100000000002 must not pass as 2 by
    // its last eight digits, nor "12/00000002.MP3" as 12 by its leading ones. The folder "anderer"
    // is never created, so "../" has to be resolved in the text alone.
    for (const auto& fall : faelle)
        EXPECT_EQ(M3U::Lied_Nr(fall.zeile, fall.Playlist_Ordner, db(), 20), fall.nr)
            << fall.zeile.toStdString() << " in " << fall.Playlist_Ordner.toStdString();
}

TEST_F(M3U_Test, ReadingCountsEveryLineAndTakesTheSongsOfAnyLineEndingAndEncoding) {
    const QByteArray d = db_Bytes();
    // The folder in Windows-1252: "Lieder Ä, ü/".
    const QByteArray d_1252 = ordner.pfad().toUtf8() + "Lieder \xC4, \xFC/";
    // Nine lines, two of them empty and the last without a line end. The encoding is decided line
    // by line: \xC4 before a comma is not valid UTF-8, so only that line is read as Windows-1252.
    // Song 99 lies above the limit of 20 and is left out, but its line counts.
    const QByteArray inhalt = "#EXTM3U\r\n"
                              "#EXTINF:200,Artist - Titel\r\n" +
                              d + "00000004.MP3\r\n" + "\r\n" + d_1252 + "00000002.MP3\n" + "\n" + d +
                              "00000099.MP3\r\n" + d + "00000004.mp3\n" + d + "00000001.MP3";
    const M3U::Gelesen gelesen = M3U::lies(inhalt, ordner.pfad() + QStringLiteral("x"), db(), 20);
    EXPECT_EQ(gelesen.Lieder, (std::vector<std::int32_t>{4, 2, 4, 1}));
    EXPECT_EQ(gelesen.Zeilen, 9);

    // A line end closes a line and does not open another: "a\r\nb" and "a\r\nb\r\n" both have 2.
    // Text after the last line end is a line of its own.
    const struct {
        QByteArray inhalt;
        std::int64_t Zeilen;
    } zeilen[] = {{"", 0}, {"\r\n", 1}, {"\n\n", 2}, {"a", 1}, {"a\r\nb", 2}, {"a\r\nb\r\n", 2}, {"a\n\r\nb\n", 3}};
    for (const auto& fall : zeilen)
        EXPECT_EQ(M3U::lies(fall.inhalt, db(), db(), 20).Zeilen, fall.Zeilen) << fall.inhalt.toStdString();
}

TEST_F(M3U_Test, WhatIsWrittenIsReadBackAsItWasFromAnyFolder) {
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
    const std::vector<std::int32_t> lieder{Datenbank::Max_Lieder, 1, 17, 17, 2500};
    const QByteArray inhalt = M3U::Inhalt(lieder);
    // The written paths are absolute, so the playlist's folder must make no difference.
    for (const QString& Playlist_Ordner : {db().chopped(1), ordner.pfad() + QStringLiteral("anderer")}) {
        const M3U::Gelesen gelesen = M3U::lies(inhalt, Playlist_Ordner, db(), Datenbank::Max_Lieder);
        EXPECT_EQ(gelesen.Lieder, lieder);
        EXPECT_EQ(gelesen.Zeilen, 5);
    }
    // Another database with fewer songs takes those it has.
    EXPECT_EQ(M3U::lies(inhalt, db(), db(), 20).Lieder, (std::vector<std::int32_t>{1, 17, 17}));
}

TEST_F(M3U_Test, FieldsEndAtCommasAndLineEndsAndQuotesHoldCommas) {
    struct Fall {
        QByteArray inhalt;
        std::vector<QString> felder;
    };
    // Blanks around a field go, but a comma within quotes stays. In "a,\r\n\r\nb" the comma opens
    // an empty field, the blank line is a second one, and b makes four. A line end at the very end
    // adds no field.
    const Fall faelle[] = {
        {"#EXTINF:123,Artist - Title\r\n", {QStringLiteral("#EXTINF:123"), QStringLiteral("Artist - Title")}},
        {"  /a/b.mp3  \n", {QStringLiteral("/a/b.mp3")}},
        {"/a/Hey, you.mp3", {QStringLiteral("/a/Hey"), QStringLiteral("you.mp3")}},
        {"\"/a/Hey, you.mp3\" , x\r\n", {QStringLiteral("/a/Hey, you.mp3"), QStringLiteral("x")}},
        {"a,\r\n\r\nb", {QStringLiteral("a"), QString(), QString(), QStringLiteral("b")}},
        // A line that is not UTF-8 is Windows-1252.
        {"M\xe4rz.mp3\n", {QStringLiteral("März.mp3")}},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(M3U::Felder(fall.inhalt), fall.felder) << fall.inhalt.constData();

    // A leading slash or a drive letter with a colon makes a path absolute, and it comes back
    // unchanged. Others are put behind the folder, which brings its own slash.
    EXPECT_EQ(M3U::Pfad(QStringLiteral("/x/y.mp3"), QStringLiteral("/p/")), QStringLiteral("/x/y.mp3"));
    EXPECT_EQ(M3U::Pfad(QStringLiteral("C:\\y.mp3"), QStringLiteral("/p/")), QStringLiteral("C:\\y.mp3"));
    EXPECT_EQ(M3U::Pfad(QStringLiteral("sub/y.mp3"), QStringLiteral("/p/")), QStringLiteral("/p/sub/y.mp3"));
    // A share path of another system has no ':' as its second character: it is relative.
    EXPECT_EQ(M3U::Pfad(QStringLiteral("\\\\server\\x.mp3"), QStringLiteral("/p/")),
              QStringLiteral("/p/\\\\server\\x.mp3"));
}
