/*
 * Checks how a version block is found in a file's bytes and how values are read from it by path.
 * The tests take the block that libraryBlock encodes, damage or embed copies of it, write them to
 * a temporary file and read that back through GetFileVersionInfo and VerQueryValue. Offsets follow
 * the block's layout: a six-byte header of length, value length and type, the key in UTF-16,
 * padding to a multiple of four, then the value.
 */
#include "tests/platform/shell/versionsblock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace versionsblock;

struct VersionInfo : ::testing::Test {
    QTemporaryDir dir;
    QString file(const QByteArray& bytes, const QString& name = QStringLiteral("lib.ocx")) {
        return write(dir.filePath(name), bytes);
    }
    static QString text(const shell::VersionBlock& block, const char* path) {
        const std::optional<shell::VersionValue> v = shell::VerQueryValue(block, QString::fromLatin1(path));
        return v ? v->Text() : QStringLiteral("<none>");
    }
};

TEST_F(VersionInfo, TheBlockIsFoundAmongTheFilesBytesAndReadByPath) {
    const QByteArray lib = libraryBlock();
    // Before it, the key alone and a block whose fixed part has no signature; the block itself
    // starts at an odd offset.
    QByteArray unsigned_ = lib;
    // The fixed part starts at 40: 6 bytes of header and 32 of key make 38, padded to 40. Clearing
    // that byte spoils the signature and leaves the lengths intact.
    unsigned_[40] = 0;
    // 32 bytes are the 15 letters of VS_VERSION_INFO and the terminator, two bytes each, after the
    // header of 6.
    const QByteArray key = lib.mid(6, 32);
    // The first literal is split because an E right after \x7F would be read as one more hex
    // digit.
    const std::optional<shell::VersionBlock> found =
        shell::GetFileVersionInfo(file("\x7F"
                                       "ELF" +
                                       key + "xyz" + unsigned_ + "x" + lib + QByteArray(100, 'z')));
    ASSERT_TRUE(found);
    // Equality also shows that the block ends where its length says and takes in none of the bytes
    // behind it.
    EXPECT_EQ(*found, lib);

    const std::optional<shell::VersionValue> translation = shell::VerQueryValue(*found, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    EXPECT_FALSE(translation->text);
    // Two little-endian words, 0x0409 for the language and 0x04B0 for the code page.
    EXPECT_EQ(translation->data, QByteArray("\x09\x04\xB0\x04"));
    EXPECT_EQ(text(*found, "\\StringFileInfo\\040904B0\\FileVersion"), QStringLiteral("4.0.7.12"));
    // Keys are compared without regard to case.
    EXPECT_EQ(text(*found, "\\stringfileinfo\\040904b0\\ProductVersion"), QStringLiteral("4.0"));
    EXPECT_EQ(text(*found, "\\StringFileInfo\\040904B0\\CompanyName"), QStringLiteral("<none>"));
    EXPECT_EQ(text(*found, "\\StringFileInfo\\040704E4\\FileVersion"), QStringLiteral("<none>"));
    const std::optional<shell::VersionValue> fixed = shell::VerQueryValue(*found, "\\");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->data.size(), 52);
    EXPECT_EQ(fixed->data.left(4), QByteArray("\xBD\x04\xEF\xFE"));
    EXPECT_EQ(fixed->data.mid(8, 8), QByteArray("\0\0\x04\0\x0C\0\x07\0", 8));
}

TEST_F(VersionInfo, AFileWithoutAWholeBlockHasNone) {
    const QByteArray lib = libraryBlock();
    QByteArray longer = lib, shorter = lib;
    setU16(longer, 0, static_cast<std::uint16_t>(lib.size() + 1)); // runs past the file's end
    // The fixed part covers bytes 40 to 91, so a length of 80 stops within it, as does the row cut
    // to 60 bytes.
    setU16(shorter, 0, 80);                                        // ends inside the fixed part
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"empty", {}},
        {"no block", QByteArray(4096, 'a')},
        {"key only", lib.left(38)},
        {"cut in the fixed part", lib.left(60)},
        {"cut before the end", lib.left(lib.size() - 1)},
        {"length past the end", longer},
        {"length inside the fixed part", shorter + QByteArray(64, '\0')},
    };
    for (const auto& row : rows) EXPECT_FALSE(shell::GetFileVersionInfo(file(row.bytes))) << row.name;
    EXPECT_FALSE(shell::GetFileVersionInfo(dir.filePath(QStringLiteral("fehlt.ocx"))));
}

TEST_F(VersionInfo, ANodeWhoseLengthsDoNotFitReadsNothingBelowIt) {
    const QByteArray lib = libraryBlock();
    constexpr const char* translation = "\\VarFileInfo\\Translation";
    constexpr const char* fileVersion = "\\StringFileInfo\\040904B0\\FileVersion";
    // One damaged field per row: lost is a path through the damaged node, kept is one through the
    // other branch, which must still be readable.
    struct Row {
        const char* name;
        const char* node;
        int field; // 0 the node's length, 2 its value's
        std::uint16_t value;
        const char* lost;
        const char* kept;
    } rows[] = {
        {"translation past its parent", "Translation", 0, 0xFFF0, translation, fileVersion},
        {"translation shorter than its header", "Translation", 0, 4, translation, fileVersion},
        {"translation value past its node", "Translation", 2, 40, translation, fileVersion},
        {"table past its parent", "040904B0", 0, 0x4000, fileVersion, translation},
        {"text longer than its node", "FileVersion", 2, 30, fileVersion, translation},
    };
    for (const Row& row : rows) {
        QByteArray damaged = lib;
        const qsizetype at = nodeOf(damaged, row.node);
        ASSERT_GE(at, 0) << row.name;
        // For example, the Translation node is 36 bytes long (6 of header, 24 of key, 2 of
        // padding, 4 of value), so a value length of 40 cannot fit.
        setU16(damaged, at + row.field, row.value);
        const std::optional<shell::VersionBlock> found = shell::GetFileVersionInfo(file(damaged));
        // The block as a whole is still found, since the outer length and the fixed part are
        // untouched.
        ASSERT_TRUE(found) << row.name;
        EXPECT_FALSE(shell::VerQueryValue(*found, row.lost)) << row.name;
        EXPECT_TRUE(shell::VerQueryValue(*found, row.kept)) << row.name;
    }
    // A key that never ends, and a block that is no block at all.
    QByteArray endless = lib;
    const qsizetype var = nodeOf(endless, "VarFileInfo");
    // From the key on, each zero byte becomes an x, so the key finds no terminator up to the end
    // of the block. The node's header and what lies before it keep their bytes, so the file
    // version can still be read.
    for (qsizetype i = var + 6; i < endless.size(); ++i)
        if (endless[i] == '\0') endless[i] = 'x';
    EXPECT_EQ(text(endless, "\\VarFileInfo\\Translation"), QStringLiteral("<none>"));
    EXPECT_EQ(text(endless, "\\StringFileInfo\\040904B0\\FileVersion"), QStringLiteral("4.0.7.12"));
    // The length claims 16 bytes where 4 are present.
    EXPECT_FALSE(shell::VerQueryValue(QByteArray("\x10\0\0\0", 4), "\\"));
    EXPECT_FALSE(shell::VerQueryValue(QByteArray(), "\\VarFileInfo\\Translation"));
}

} // namespace
