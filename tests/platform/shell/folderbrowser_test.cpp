/*
 * Checks browseForFolder against a scripted dialog that is given four replies up front. A trailing
 * slash is dropped from the chosen folder unless the slash is the whole path, and a missing reply
 * and an empty one both come back as an empty string.
 */
#include "platform/shell/folderbrowser.h"

#include "tests/support/doubles/scriptedfolderdialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(FolderBrowser, ThePathHasNoTrailingSlashAndCancelGivesEmpty) {
    forms::ScriptedFolderDialogs dialoge;
    dialoge.answer(QStringLiteral("/musik/alt/"));
    dialoge.answer(QStringLiteral("/"));
    dialoge.answer(std::nullopt);
    dialoge.answer(QString());
    QWidget besitzer;
    EXPECT_EQ(shell::browseForFolder(&besitzer, QStringLiteral("Zielverzeichnis")), QStringLiteral("/musik/alt"));
    EXPECT_EQ(shell::browseForFolder(&besitzer, QStringLiteral("x")), QStringLiteral("/"));
    EXPECT_EQ(shell::browseForFolder(&besitzer, QStringLiteral("x")), QString());
    EXPECT_EQ(shell::browseForFolder(&besitzer, QStringLiteral("x")), QString());
    // An assertion rather than an expectation, since the checks below index into the list.
    ASSERT_EQ(dialoge.asked.size(), 4);
    EXPECT_EQ(dialoge.asked[0].owner, &besitzer);
    EXPECT_EQ(dialoge.asked[0].title, QStringLiteral("Zielverzeichnis"));
}
