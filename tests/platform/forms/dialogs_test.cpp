/*
 * Checks the translation of file filters into Qt name filters, and the file, folder and colour
 * dialogs with and without a service behind them. Without one a dialog call answers as if
 * cancelled. The scripted doubles take over once constructed, hand out their prepared answers in
 * order and record each request for the expectations at the end.
 */
#include "platform/forms/colordialog.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/folderdialog.h"

#include "tests/support/doubles/scriptedcolordialogs.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"

#include <gtest/gtest.h>

using namespace forms;

// Labels and patterns alternate between the bars. The patterns go into the parentheses, with
// semicolons turned into spaces, and "*.*" becomes "*", because the Qt wildcard "*.*" would miss
// names without a dot.
TEST(FileDialog, FiltersBecomeNameFiltersAndEveryFileMeansEveryFile) {
    EXPECT_EQ(nameFilters(QStringLiteral("MP3-Datei (*.MP3)|*.MP3| Alle Dateien (*.*) |*.*")),
              (QStringList{QStringLiteral("MP3-Datei (*.MP3)"), QStringLiteral("Alle Dateien (*)")}));
    // The closing "||" adds no empty third filter.
    EXPECT_EQ(nameFilters(QStringLiteral("Template files (*.vlt) |*.vlt|All files (*.*)|*.*||")),
              (QStringList{QStringLiteral("Template files (*.vlt)"), QStringLiteral("All files (*)")}));
    EXPECT_EQ(nameFilters(QStringLiteral("Listen|*.m3u;*.M3U")), QStringList{QStringLiteral("Listen (*.m3u *.M3U)")});
    EXPECT_EQ(nameFilters(QString()), QStringList());
}

TEST(DialogServices, WithoutServiceCancelledScriptedAnswerAndRecord) {
    FileDialogRequest anfrage;
    anfrage.fileName = QStringLiteral("Lied.mp3");
    EXPECT_EQ(FileDialog(anfrage), std::nullopt);
    EXPECT_EQ(FolderDialog(nullptr, QStringLiteral("t")), std::nullopt);
    EXPECT_EQ(ColorDialog(nullptr, 0x123456), std::nullopt);

    ScriptedFileDialogs dateien;
    ScriptedFolderDialogs ordner;
    ScriptedColorDialogs farben;
    dateien.answer(QStringLiteral("/a/Lied.mp3"));
    ordner.answer(QStringLiteral("/a"));
    farben.answer(0x00FF00);
    anfrage.save = true;
    anfrage.flags = OFN_FILEMUSTEXIST;
    EXPECT_EQ(FileDialog(anfrage), QStringLiteral("/a/Lied.mp3"));
    EXPECT_EQ(FileDialog(anfrage), std::nullopt); // the script is used up: Cancel
    EXPECT_EQ(FolderDialog(nullptr, QStringLiteral("Ziel:")), QStringLiteral("/a"));
    EXPECT_EQ(ColorDialog(nullptr, 0x123456), 0x00FF00);
    // Stops the test if records are missing, as the lines below index into them. The call answered
    // by Cancel counts too.
    ASSERT_EQ(dateien.asked.size(), 2);
    EXPECT_TRUE(dateien.asked[0].save);
    EXPECT_EQ(dateien.asked[0].fileName, QStringLiteral("Lied.mp3"));
    EXPECT_EQ(dateien.asked[0].flags, OFN_FILEMUSTEXIST);
    EXPECT_EQ(ordner.asked[0].title, QStringLiteral("Ziel:"));
    EXPECT_EQ(farben.asked[0].initial, 0x123456);
}
