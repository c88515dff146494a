#include "platform/runtime/files.h"

#include "tests/support/testhilfen.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(RenameNoReplace, NeverReplacesAnExistingFile) {
    testhilfen::Temp_Ordner ordner;
    const QString a = ordner.datei(QStringLiteral("a")), b = ordner.datei(QStringLiteral("b"));
    testhilfen::schreibe_Bytes(a, "A");
    testhilfen::schreibe_Bytes(b, "B");
    EXPECT_FALSE(rt::renameNoReplace(a, b));
    EXPECT_EQ(testhilfen::lies_Bytes(a), QByteArray("A"));
    EXPECT_EQ(testhilfen::lies_Bytes(b), QByteArray("B"));
    const QString c = ordner.datei(QStringLiteral("c"));
    EXPECT_TRUE(rt::renameNoReplace(a, c));
    EXPECT_EQ(testhilfen::lies_Bytes(c), QByteArray("A"));
    EXPECT_FALSE(rt::renameNoReplace(a, c));
}

TEST(FindFileIgnoringCase, ExactNameFirstThenAnyCaseButNoFolders) {
    testhilfen::Temp_Ordner ordner;
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.pfad(), QStringLiteral("MP3_Info.MDB")), QString());
    QDir(ordner.pfad()).mkdir(QStringLiteral("mp3_info.mdb"));
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.pfad(), QStringLiteral("MP3_Info.MDB")), QString());
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("Mp3_INFO.mdb")), "x");
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.pfad(), QStringLiteral("MP3_Info.MDB")), QStringLiteral("Mp3_INFO.mdb"));
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Info.MDB")), "x");
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.pfad(), QStringLiteral("MP3_Info.MDB")), QStringLiteral("MP3_Info.MDB"));
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.datei(QStringLiteral("fehlt")), QStringLiteral("x")), QString());
}
