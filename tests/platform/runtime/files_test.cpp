#include "platform/runtime/files.h"

#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(WriteFileSafely, ReplacesTheFileWholeKeepsItsPermissionsAndLeavesNoTemporaryFile) {
    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("daten.txt"));
    testhilfen::schreibe_Bytes(pfad, "alter, viel laengerer Inhalt");
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // A temporary file left over by a crash is simply written over.
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral(".daten.txt.neu")), "Rest eines Absturzes");

    ASSERT_TRUE(rt::writeFileSafely(pfad, "neu"));
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), QByteArray("neu"));
    const QFile::Permissions Rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                      QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(pfad) & Rechte, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("daten.txt")});

    EXPECT_TRUE(rt::writeFileSafely(ordner.datei(QStringLiteral("neue.txt")), "x"));
    EXPECT_FALSE(rt::writeFileSafely(ordner.datei(QStringLiteral("fehlt/neue.txt")), "x"));
}

TEST(PendingFile, TheOldFileStaysUntilTheNewOneIsPutInPlace) {
    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("daten.txt"));
    testhilfen::schreibe_Bytes(pfad, "alt");
    {
        rt::PendingFile datei(pfad);
        ASSERT_TRUE(datei.write("neu"));
        EXPECT_EQ(testhilfen::lies_Bytes(pfad), QByteArray("alt"));
        EXPECT_EQ(testhilfen::lies_Bytes(datei.temporaryPath()), QByteArray("neu"));
    }
    // Never put in place: the temporary file is gone and the old file untouched.
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(WriteAdvisoryFile, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("MP3_Info.DBG"));
    for (const QByteArray& inhalt : {QByteArray("erste"), QByteArray("zweite, laenger")}) {
        ASSERT_TRUE(rt::writeAdvisoryFile(pfad, inhalt));
        EXPECT_EQ(testhilfen::lies_Bytes(pfad), inhalt);
        EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("MP3_Info.DBG")});
    }
    EXPECT_FALSE(rt::writeAdvisoryFile(ordner.datei(QStringLiteral("fehlt/x")), "x"));
}

TEST(WriteAdvisoryFile, AnotherProcessNeverFindsTheFileAbsentWhileItIsWrittenAgainAndAgain) {
    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("MP3_Info.DBG"));
    ASSERT_TRUE(rt::writeAdvisoryFile(pfad, "erste"));
    const QByteArray name = QFile::encodeName(pfad);
    int ende[2];
    ASSERT_EQ(::pipe(ende), 0);
    const pid_t pruefer = ::fork();
    ASSERT_GE(pruefer, 0);
    if (pruefer == 0) {
        // The checker looks until the writer closes the pipe; only calls that are safe after a fork.
        ::close(ende[1]);
        int fehlte = 0;
        pollfd p{ende[0], POLLIN, 0};
        while (::poll(&p, 1, 0) == 0)
            if (::access(name.constData(), F_OK) != 0) ++fehlte;
        ::_exit(fehlte > 100 ? 100 : fehlte);
    }
    ::close(ende[0]);
    bool geschrieben = true;
    for (int runde = 0; runde < 3000 && geschrieben; ++runde)
        geschrieben = rt::writeAdvisoryFile(pfad, QByteArray::number(runde));
    ::close(ende[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pruefer, &status, 0), pruefer);
    EXPECT_TRUE(geschrieben);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks that found no file";
}

TEST(DurableBatch, FilesWrittenWithoutTheirOwnSyncsAreWholeAndTheBatchSyncsEveryFileSystemOnce) {
    testhilfen::Temp_Ordner ordner;
    QTemporaryDir shm(QStringLiteral("/dev/shm/soravel-test-XXXXXX"));
    rt::DurableBatch batch;
    batch.add(ordner.pfad());
    batch.add(ordner.pfad());
    if (shm.isValid()) batch.add(shm.path());
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(
            rt::writeFileSafely(ordner.datei(QStringLiteral("%1.MBP").arg(n)), QByteArray(n, 'x'), rt::Sync::Later));
    EXPECT_TRUE(batch.makeDurable());
    EXPECT_EQ(testhilfen::lies_Bytes(ordner.datei(QStringLiteral("3.MBP"))), "xxx");
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // A folder that is not there cannot be made durable.
    rt::DurableBatch ohne_Ordner;
    ohne_Ordner.add(ordner.datei(QStringLiteral("fehlt")));
    EXPECT_FALSE(ohne_Ordner.makeDurable());
}

TEST(LinkNoReplace, GivesASecondNameOnlyWhereTheNameIsFree) {
    testhilfen::Temp_Ordner ordner;
    const QString a = ordner.datei(QStringLiteral("a")), b = ordner.datei(QStringLiteral("b"));
    testhilfen::schreibe_Bytes(a, "A");
    ASSERT_TRUE(rt::linkNoReplace(a, b));
    EXPECT_EQ(testhilfen::lies_Bytes(b), "A");
    EXPECT_TRUE(QFile::remove(a));
    EXPECT_EQ(testhilfen::lies_Bytes(b), "A");
    testhilfen::schreibe_Bytes(a, "neu");
    EXPECT_FALSE(rt::linkNoReplace(a, b));
    EXPECT_EQ(testhilfen::lies_Bytes(b), "A");
    QTemporaryDir shm(QStringLiteral("/dev/shm/soravel-test-XXXXXX"));
    if (shm.isValid()) {
        EXPECT_FALSE(rt::linkNoReplace(a, shm.filePath(QStringLiteral("c"))));
    }
}

TEST(CopyToNewFile, CopiesBytesAndTimeInPiecesNeverOverAFileAndACancelLeavesNothing) {
    testhilfen::Temp_Ordner ordner;
    const QString a = ordner.datei(QStringLiteral("a")), b = ordner.datei(QStringLiteral("b"));
    const QByteArray inhalt = QByteArray(3 * (1 << 20) + 5, 'x');
    testhilfen::schreibe_Bytes(a, inhalt);
    const QDateTime zeit(QDate(2021, 5, 6), QTime(7, 8, 9));
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    std::vector<std::int64_t> schritte;
    ASSERT_EQ(rt::copyToNewFile(a, b, [&](std::int64_t n) { return schritte.push_back(n), true; }), 0);
    EXPECT_EQ(testhilfen::lies_Bytes(b), inhalt);
    EXPECT_EQ(QFileInfo(b).lastModified(), zeit);
    EXPECT_EQ(schritte, (std::vector<std::int64_t>{0, 1 << 20, 2 << 20, 3 << 20, inhalt.size()}));

    // A file at the name (a second name of another file, say) is never written over.
    const QString c = ordner.datei(QStringLiteral("c"));
    testhilfen::schreibe_Bytes(c, "C");
    ASSERT_TRUE(rt::linkNoReplace(c, ordner.datei(QStringLiteral("d"))));
    EXPECT_EQ(rt::copyToNewFile(a, ordner.datei(QStringLiteral("d")), [](std::int64_t) { return true; }), EEXIST);
    EXPECT_EQ(testhilfen::lies_Bytes(c), "C");

    // A cancel before the first byte or after a piece leaves nothing, neither at the name nor
    // beside it: the bytes went to the temporary name first.
    const QString e = ordner.datei(QStringLiteral("e"));
    EXPECT_EQ(rt::copyToNewFile(a, e, [](std::int64_t) { return false; }), rt::copyCancelled);
    EXPECT_FALSE(QFileInfo::exists(e));
    EXPECT_EQ(rt::copyToNewFile(a, e, [](std::int64_t n) { return n == 0; }), rt::copyCancelled);
    EXPECT_FALSE(QFileInfo::exists(e));
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden).size(), 4); // a, b, c, d
}

TEST(ModificationTime, AgreesWithTheLocalTimeOfTheFileAndIsNothingForFoldersAndMissingFiles) {
    testhilfen::Temp_Ordner ordner;
    const QString a = ordner.datei(QStringLiteral("a"));
    testhilfen::schreibe_Bytes(a, "A");
    const QDateTime gesetzt(QDate(2003, 7, 14), QTime(23, 59, 58));
    QFile datei(a);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(datei.setFileTime(gesetzt, QFileDevice::FileModificationTime));
    datei.close();
    const std::optional<rt::DateTime> zeit = rt::modificationTime(a);
    ASSERT_TRUE(zeit.has_value());
    EXPECT_EQ(*zeit, rt::DateTime::fromQDateTime(gesetzt));
    EXPECT_FALSE(rt::modificationTime(ordner.pfad()).has_value());
    EXPECT_FALSE(rt::modificationTime(ordner.datei(QStringLiteral("fehlt"))).has_value());

    // Looked up by name in its folder, the same; a folder that is not there has no files.
    QDir(ordner.pfad()).mkdir(QStringLiteral("unter"));
    const rt::FolderFiles dateien(ordner.pfad());
    EXPECT_EQ(dateien.modificationTime(QStringLiteral("a")), zeit);
    EXPECT_FALSE(dateien.modificationTime(QStringLiteral("unter")).has_value());
    EXPECT_FALSE(dateien.modificationTime(QStringLiteral("fehlt")).has_value());
    EXPECT_FALSE(rt::FolderFiles(ordner.datei(QStringLiteral("fehlt"))).modificationTime(QStringLiteral("a")));

    // One look at the file gives its length beside the same time.
    const std::optional<rt::FileStatus> status = rt::fileStatus(a);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->size, 1);
    EXPECT_EQ(status->modified, *zeit);
    EXPECT_FALSE(rt::fileStatus(ordner.pfad()).has_value());
    EXPECT_FALSE(rt::fileStatus(ordner.datei(QStringLiteral("fehlt"))).has_value());
}
