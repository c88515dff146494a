/*
 * Checks the version texts of the about box, first those of the library itself and then those read
 * from files built for the test. Each row of the second test is written to a file, read by
 * ReadVersionStrings() and compared with the product and file version it should give. A text that
 * cannot be found is shown as a question mark.
 */
#include "buttonctl/pages/aboutdlg.h"

#include "buttonctl/pages/dlgitems.h"

#include "tests/platform/shell/versionsblock.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace versionsblock;

// The test program links the about box, and with it the version information of the library.
TEST(AboutBox, ShowsTheVersionTheLibrarysFileCarries) {
    CAboutDlg box(nullptr);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Bevelio"));
    const QLabel* version = pages::ItemAs<QLabel>(&box, 308);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("4.0.7.12"));
    EXPECT_EQ(box.ProductVersion(), QStringLiteral("4.0"));
    EXPECT_NE(pages::Item(&box, 1), nullptr);
}

TEST(AboutBox, AFileWithoutAStringTableShowsQuestionMarks) {
    QTemporaryDir dir;
    const QByteArray lib = libraryBlock();
    QByteArray lying = lib;
    // The node now claims 65535 bytes, more than it has. The reader has to give up on such a
    // length and not follow it past the end of the data.
    setU16(lying, nodeOf(lying, "VarFileInfo"), 0xFFFF);
    const struct {
        const char* name;
        QByteArray bytes;
        // Tells whether a usable translation was found, not whether the texts were: a row can
        // expect true and still show question marks.
        bool found;
        const char* product;
        const char* file;
    } rows[] = {
        {"the library's block", "vorher" + lib + "nachher", true, "4.0", "4.0.7.12"},
        {"no block", QByteArray(500, 'x'), false, "?", "?"},
        {"an empty translation table", block({{"FileVersion", "4.0.7.12"}}, {}), false, "?", "?"},
        {"a truncated block", lib.left(lib.size() / 2), false, "?", "?"},
        {"a lying length", lying, false, "?", "?"},
        {"no file version", block({{"ProductVersion", "4.0"}}, {{0x0409, 0x04B0}}), true, "4.0", "?"},
        // The table is looked up by the first translation only.
        {"the second translation's table",
         block({{"FileVersion", "4.0.7.12"}, {"ProductVersion", "4.0"}}, {{0x0407, 0x04E4}, {0x0409, 0x04B0}}), true,
         "?", "?"},
        {"the first language's table",
         block({{"FileVersion", "4.1"}, {"ProductVersion", "4"}}, {{0x0407, 0x04E4}, {0x0409, 0x04B0}},
               {0x0407, 0x04E4}),
         true, "4", "4.1"},
    };
    CAboutDlg box(nullptr);
    for (const auto& row : rows) {
        const QString path = write(dir.filePath(QString::fromLatin1(row.name)), row.bytes);
        EXPECT_EQ(box.ReadVersionStrings(path), row.found) << row.name;
        EXPECT_EQ(box.ProductVersion(), QString::fromLatin1(row.product)) << row.name;
        EXPECT_EQ(box.FileVersion(), QString::fromLatin1(row.file)) << row.name;
    }
}

} // namespace
