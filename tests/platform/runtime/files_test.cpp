/*
 * Runs the file functions on real files in a temporary folder. Writing goes through a hidden
 * temporary file beside the target, named like .daten.txt.neu, which is put in place once it is
 * complete, so a reader meets either the old content or the new. Renaming, linking and copying
 * refuse a name that is taken. The tests therefore look both at the content and at the folder
 * listing, hidden files included, to see that no temporary file stays behind.
 */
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
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes the bytes and gives the file the modification time.
bool schreibe_mit_Zeit(const QString& pfad, const QByteArray& bytes, const QDateTime& zeit) {
    // The time is set after the bytes, because writing would change it again. ReadWrite opens the
    // file without emptying it, which WriteOnly alone would do.
    testhilfen::schreibe_Bytes(pfad, bytes);
    QFile f(pfad);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(zeit, QFileDevice::FileModificationTime);
}

} // namespace

TEST(RenameNoReplace, NeverReplacesAnExistingFile) {
    testhilfen::Temp_Ordner ordner;
    const QString a = ordner.datei(QStringLiteral("a")), b = ordner.datei(QStringLiteral("b"));
    testhilfen::schreibe_Bytes(a, "A");
    testhilfen::schreibe_Bytes(b, "B");
    // The refusal must leave both files as they were, which the two reads after it check.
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
    // A folder whose name matches apart from case must not be taken for the file.
    QDir(ordner.pfad()).mkdir(QStringLiteral("mp3_info.mdb"));
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.pfad(), QStringLiteral("MP3_Info.MDB")), QString());
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("Mp3_INFO.mdb")), "x");
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.pfad(), QStringLiteral("MP3_Info.MDB")), QStringLiteral("Mp3_INFO.mdb"));
    // Both spellings now exist side by side, and the exact one wins. This needs a file system that
    // tells case apart.
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Info.MDB")), "x");
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.pfad(), QStringLiteral("MP3_Info.MDB")), QStringLiteral("MP3_Info.MDB"));
    // A folder that does not exist gives an empty name, the same answer as no match.
    EXPECT_EQ(rt::findFileIgnoringCase(ordner.datei(QStringLiteral("fehlt")), QStringLiteral("x")), QString());
}

TEST(WriteFileSafely, ReplacesTheFileWholeKeepsItsPermissionsAndLeavesNoTemporaryFile) {
    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("daten.txt"));
    // The old content is longer than the new, so writing over it in place without cutting it would
    // leave a visible tail.
    testhilfen::schreibe_Bytes(pfad, "alter, viel laengerer Inhalt");
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // A temporary file left over by a crash is simply written over.
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral(".daten.txt.neu")), "Rest eines Absturzes");

    ASSERT_TRUE(rt::writeFileSafely(pfad, "neu"));
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), QByteArray("neu"));
    // Qt also reports the rights of the current user as flags of their own; the mask keeps owner,
    // group and others, so that the comparison is exact.
    const QFile::Permissions Rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                      QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(pfad) & Rechte, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Hidden has to be asked for, since the temporary name starts with a dot and would otherwise
    // be missing from the list.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("daten.txt")});

    EXPECT_TRUE(rt::writeFileSafely(ordner.datei(QStringLiteral("neue.txt")), "x"));
    // The missing folder is not created; the write fails.
    EXPECT_FALSE(rt::writeFileSafely(ordner.datei(QStringLiteral("fehlt/neue.txt")), "x"));
}

TEST(PendingFile, ALeftOverTemporaryFileOfAnyModeOrALinkThereIsMadeAnew) {
    testhilfen::Temp_Ordner ordner;
    // A link left under the temporary name: the file it points to stays untouched.
    const QString fremd = ordner.datei(QStringLiteral("fremd.txt"));
    testhilfen::schreibe_Bytes(fremd, "fremd");
    // On Unix this makes a symbolic link. Opening the temporary name for writing without removing
    // the link first would overwrite fremd.txt.
    ASSERT_TRUE(QFile::link(fremd, ordner.datei(QStringLiteral(".daten.txt.neu"))));
    const QString pfad = ordner.datei(QStringLiteral("daten.txt"));
    ASSERT_TRUE(rt::writeFileSafely(pfad, "neu"));
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), QByteArray("neu"));
    EXPECT_EQ(testhilfen::lies_Bytes(fremd), QByteArray("fremd"));

    // A read-only leftover does not lend the new file its mode.
    const QString lied = ordner.datei(QStringLiteral("lied.mp3"));
    const QString rest = ordner.datei(QStringLiteral(".lied.mp3.neu"));
    testhilfen::schreibe_Bytes(rest, "halb");
    // Reusing this file would fail at opening for an ordinary user, or hand its read-only mode on
    // to lied.mp3.
    ASSERT_TRUE(QFile::setPermissions(rest, QFile::ReadOwner));
    rt::PendingFile datei(lied, rt::Sync::Later);
    // beginNew hands out a descriptor for the caller to write to. The order is beginNew, the
    // writes, finish, then putInPlaceUnlessTaken, which moves the file to its name if that is
    // free.
    const int fd = datei.beginNew(0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "ganz", 4), 4);
    ASSERT_TRUE(datei.finish());
    ASSERT_TRUE(datei.putInPlaceUnlessTaken());
    EXPECT_EQ(testhilfen::lies_Bytes(lied), QByteArray("ganz"));
    EXPECT_TRUE(QFile::permissions(lied) & QFile::WriteOwner);
}

TEST(PendingFile, TheOldFileStaysUntilTheNewOneIsPutInPlace) {
    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("daten.txt"));
    testhilfen::schreibe_Bytes(pfad, "alt");
    {
        // The inner block ends the life of datei before the last checks, as its destructor removes
        // a file that was not put in place.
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
    // The first round writes to a free name, the second replaces an existing file.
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
    // Encoded before the fork because it allocates memory, which the child should not do after
    // forking from a process that may have threads.
    const QByteArray name = QFile::encodeName(pfad);
    // The pipe carries no data. Its closing tells the child that the writer is done: ende[0] is
    // the reading end, ende[1] the writing end.
    int ende[2];
    ASSERT_EQ(::pipe(ende), 0);
    const pid_t pruefer = ::fork();
    ASSERT_GE(pruefer, 0);
    // The child has to close its own copy of the writing end. While any copy is open the pipe does
    // not report a hang-up, and the loop would never end.
    if (pruefer == 0) {
        // The checker looks until the writer closes the pipe; only calls that are safe after a fork.
        ::close(ende[1]);
        // Capped at 100 on exit, because an exit status keeps only the low eight bits and 256
        // misses would look like none.
        int fehlte = 0;
        // With a timeout of 0, poll returns at once: 0 while the pipe is open and empty, 1 as soon
        // as the last writing end is closed. The hang-up is reported even though only POLLIN is
        // asked for.
        pollfd p{ende[0], POLLIN, 0};
        while (::poll(&p, 1, 0) == 0)
            if (::access(name.constData(), F_OK) != 0) ++fehlte;
        ::_exit(fehlte > 100 ? 100 : fehlte);
    }
    ::close(ende[0]);
    // A failure is noted and ends the loop. An ASSERT in there would return with the pipe still
    // open and the child still polling.
    bool geschrieben = true;
    for (int runde = 0; runde < 3000 && geschrieben; ++runde)
        geschrieben = rt::writeAdvisoryFile(pfad, QByteArray::number(runde));
    ::close(ende[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pruefer, &status, 0), pruefer);
    EXPECT_TRUE(geschrieben);
    // The exit code means something only if the child ended by itself and not by a signal, so this
    // is asked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks that found no file";
}

TEST(DurableBatch, FilesWrittenWithoutTheirOwnSyncsAreWholeAndTheBatchSyncsEveryFileSystemOnce) {
    testhilfen::Temp_Ordner ordner;
    // /dev/shm is usually a file system in memory and so a second one for the batch; without it
    // the test runs with one.
    QTemporaryDir shm(QStringLiteral("/dev/shm/soravel-test-XXXXXX"));
    rt::DurableBatch batch;
    // The same folder is added twice on purpose: a repeated file system must do no harm.
    batch.add(ordner.pfad());
    batch.add(ordner.pfad());
    if (shm.isValid()) batch.add(shm.path());
    // Sync::Later leaves the syncing to the batch, so makeDurable comes after the writes. The
    // files are 1, 2 and 3 bytes long, hence xxx in the third.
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
    // The content stays readable under b after a is removed, so b is a full second name and not a
    // link that points to a.
    EXPECT_TRUE(QFile::remove(a));
    EXPECT_EQ(testhilfen::lies_Bytes(b), "A");
    testhilfen::schreibe_Bytes(a, "neu");
    EXPECT_FALSE(rt::linkNoReplace(a, b));
    EXPECT_EQ(testhilfen::lies_Bytes(b), "A");
    QTemporaryDir shm(QStringLiteral("/dev/shm/soravel-test-XXXXXX"));
    if (shm.isValid()) {
        // A hard link cannot reach into another file system, so this fails where /dev/shm is apart
        // from the temporary folder, although the name c is free.
        EXPECT_FALSE(rt::linkNoReplace(a, shm.filePath(QStringLiteral("c"))));
    }
}

TEST(CopyToNewFile, CopiesBytesAndTimeInPiecesNeverOverAFileAndACancelLeavesNothing) {
    testhilfen::Temp_Ordner ordner;
    const QString a = ordner.datei(QStringLiteral("a")), b = ordner.datei(QStringLiteral("b"));
    // Three pieces of 1 MiB and a rest of 5 bytes, 3145733 in all, so the last piece is a short
    // one.
    const QByteArray inhalt = QByteArray(3 * (1 << 20) + 5, 'x');
    const QDateTime zeit(QDate(2021, 5, 6), QTime(7, 8, 9));
    ASSERT_TRUE(schreibe_mit_Zeit(a, inhalt, zeit));
    const rt::FileToRead quelle(a);
    std::vector<std::int64_t> schritte;
    // The callback gets the number of bytes copied so far, and its result says whether to go on.
    // The comma expression records the number and then returns true. A result of 0 means that the
    // copy succeeded.
    ASSERT_EQ(rt::copyToNewFile(quelle, b, [&](std::int64_t n) { return schritte.push_back(n), true; }), 0);
    EXPECT_EQ(testhilfen::lies_Bytes(b), inhalt);
    EXPECT_EQ(QFileInfo(b).lastModified(), zeit);
    // The first call comes with 0, before any byte is copied, then one call follows each piece;
    // the last gives the full size.
    EXPECT_EQ(schritte, (std::vector<std::int64_t>{0, 1 << 20, 2 << 20, 3 << 20, inhalt.size()}));

    // A file at the name (a second name of another file, say) is never written over.
    const QString c = ordner.datei(QStringLiteral("c"));
    testhilfen::schreibe_Bytes(c, "C");
    // c and d are now two names of one file, so writing into d would also change what c shows.
    ASSERT_TRUE(rt::linkNoReplace(c, ordner.datei(QStringLiteral("d"))));
    EXPECT_EQ(rt::copyToNewFile(quelle, ordner.datei(QStringLiteral("d")), [](std::int64_t) { return true; }), EEXIST);
    EXPECT_EQ(testhilfen::lies_Bytes(c), "C");

    // A cancel before the first byte or after a piece leaves nothing, neither at the name nor
    // beside it: the bytes went to the temporary name first.
    const QString e = ordner.datei(QStringLiteral("e"));
    EXPECT_EQ(rt::copyToNewFile(quelle, e, [](std::int64_t) { return false; }), rt::copyCancelled);
    EXPECT_FALSE(QFileInfo::exists(e));
    // Agrees to the call with 0 and refuses after the first piece, so the cancel comes when 1 MiB
    // has already been written.
    EXPECT_EQ(rt::copyToNewFile(quelle, e, [](std::int64_t n) { return n == 0; }), rt::copyCancelled);
    EXPECT_FALSE(QFileInfo::exists(e));
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden).size(), 4); // a, b, c, d
}

TEST(FileToRead, OneOpenGivesTheStatusAndTheCopiesAndNeverWaitsForAPipe) {
    testhilfen::Temp_Ordner ordner;
    const QString a = ordner.datei(QStringLiteral("a"));
    const QDateTime zeit(QDate(2019, 2, 3), QTime(4, 5, 6));
    ASSERT_TRUE(schreibe_mit_Zeit(a, "Inhalt", zeit));
    // The file is opened here, once. Status and copies all use this object, which is why each copy
    // has to start again at the beginning.
    const rt::FileToRead datei(a);
    ASSERT_TRUE(datei.isOpen());
    ASSERT_TRUE(datei.status());
    EXPECT_EQ(datei.status()->size, 6);
    EXPECT_EQ(datei.status()->modified, *rt::modificationTime(a));
    // Each copy reads it from its beginning.
    const auto weiter = [](std::int64_t) { return true; };
    for (const QString& ziel : {ordner.datei(QStringLiteral("b")), ordner.datei(QStringLiteral("c"))}) {
        ASSERT_EQ(rt::copyToNewFile(datei, ziel, weiter), 0);
        EXPECT_EQ(testhilfen::lies_Bytes(ziel), QByteArray("Inhalt"));
        EXPECT_EQ(QFileInfo(ziel).lastModified(), zeit);
    }

    // The expected results for one name: whether it opens, the error number from opening, with 0
    // for none, and what a copy returns.
    struct Fall {
        const char* name;
        bool offen;
        int fehler;
        int Kopie;
    };
    const QString pipe = ordner.datei(QStringLiteral("pipe"));
    // A plain open for reading on a pipe without a writer waits until one comes, so the test would
    // hang here if FileToRead waited.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(ordner.pfad()).mkdir(QStringLiteral("ordner")));
    // A missing name fails at opening, and the copy passes on its ENOENT. A folder and a pipe do
    // open but are not regular files: they have no status, and a copy gives EINVAL.
    for (const Fall& f :
         {Fall{"fehlt", false, ENOENT, ENOENT}, Fall{"ordner", true, 0, EINVAL}, Fall{"pipe", true, 0, EINVAL}}) {
        SCOPED_TRACE(f.name);
        const rt::FileToRead anderes(ordner.datei(QString::fromLatin1(f.name)));
        EXPECT_EQ(anderes.isOpen(), f.offen);
        EXPECT_EQ(anderes.error(), f.fehler);
        EXPECT_FALSE(anderes.status());
        const QString ziel = ordner.datei(QStringLiteral("aus_") + QString::fromLatin1(f.name));
        EXPECT_EQ(rt::copyToNewFile(anderes, ziel, weiter), f.Kopie);
        // A refused copy must not leave an empty target behind.
        EXPECT_FALSE(QFileInfo::exists(ziel));
    }
}

TEST(ModificationTime, AgreesWithTheLocalTimeOfTheFileAndIsNothingForFoldersAndMissingFiles) {
    testhilfen::Temp_Ordner ordner;
    const QString a = ordner.datei(QStringLiteral("a"));
    const QDateTime gesetzt(QDate(2003, 7, 14), QTime(23, 59, 58));
    ASSERT_TRUE(schreibe_mit_Zeit(a, "A", gesetzt));
    const std::optional<rt::DateTime> zeit = rt::modificationTime(a);
    ASSERT_TRUE(zeit.has_value());
    EXPECT_EQ(*zeit, rt::DateTime::fromQDateTime(gesetzt));
    EXPECT_FALSE(rt::modificationTime(ordner.pfad()).has_value());
    EXPECT_FALSE(rt::modificationTime(ordner.datei(QStringLiteral("fehlt"))).has_value());

    // Looked up by name in its folder, the same; a folder that is not there has no files.
    QDir(ordner.pfad()).mkdir(QStringLiteral("unter"));
    // Answers by bare name within one folder, and must agree with the lookup by full path above.
    // The subfolder unter counts as no file, just as a folder does there.
    const rt::FolderFiles dateien(ordner.pfad());
    EXPECT_EQ(dateien.modificationTime(QStringLiteral("a")), zeit);
    EXPECT_FALSE(dateien.modificationTime(QStringLiteral("unter")).has_value());
    EXPECT_FALSE(dateien.modificationTime(QStringLiteral("fehlt")).has_value());
    // Building the object for a missing folder is allowed; the lookup then finds nothing.
    EXPECT_FALSE(rt::FolderFiles(ordner.datei(QStringLiteral("fehlt"))).modificationTime(QStringLiteral("a")));

    // One look at the file gives its length beside the same time.
    const std::optional<rt::FileStatus> status = rt::fileStatus(a);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->size, 1);
    EXPECT_EQ(status->modified, *zeit);
    EXPECT_FALSE(rt::fileStatus(ordner.pfad()).has_value());
    EXPECT_FALSE(rt::fileStatus(ordner.datei(QStringLiteral("fehlt"))).has_value());
}
