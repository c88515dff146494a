/*
 * Runs file operations on real files in a temporary folder and checks the result, the files left
 * on disk and what the user was asked or shown. The fixture's fuehre_aus fills a FileOperation and
 * passes it to runFileOperation; scripted dialogs and message boxes take the place of windows,
 * record what happens in shown and asked, and give the answers queued beforehand. An answer must
 * therefore be queued before the run it is meant for, and the records grow over a test unless
 * cleared. A second fixture adds another file system, where a move has to copy and delete.
 */
#include "platform/shell/fileoperation.h"

#include "tests/support/doubles/scriptedfileoperationdialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"
#include "tests/support/umgebung.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

using namespace shell;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// Lies far in the past: a file just written bears the present time, so finding this one on a
// target proves that it was carried over.
const QDateTime Dateizeit(QDate(2001, 2, 3), QTime(4, 5, 6));

// A failed ASSERT leaves only this helper; the calling test goes on, though it is marked as
// failed.
void setze_Zeit(const QString& pfad, const QDateTime& zeit) {
    QFile f(pfad);
    // ReadWrite keeps the content, whereas WriteOnly alone would empty the file.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
}

QDateTime Zeit(const QString& pfad) { return QFileInfo(pfad).lastModified(); }

// The paths of all files below the folder, relative to it, sorted.
QStringList Dateien(const QString& ordner) {
    QStringList namen;
    // Hidden files count too, so that a temporary copy such as ".b.mp3.neu" left behind shows up
    // in the lists. A missing folder gives an empty list.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) namen.append(QDir(ordner).relativeFilePath(it.next()));
    // The iterator promises no order, and the tests compare whole lists.
    namen.sort();
    return namen;
}

// Nothing hands meldungen and dialoge to runFileOperation; they work by being there, so they are
// members even for tests that never touch them. Each test gets a new fixture and with it an empty
// folder and empty records.
class ShellFileOperation : public ::testing::Test {
protected:
    // A file below the temporary folder, with its folders.
    QString Datei(const QString& name, const QByteArray& inhalt = "inhalt") {
        const QString pfad = ordner.datei(name);
        // Does nothing if the folder is already there, so several files can share one.
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        schreibe_Bytes(pfad, inhalt);
        return pfad;
    }
    // Only builds the path; unlike Datei it creates nothing, which makes it fit for targets and
    // for files meant to be missing.
    QString Pfad(const QString& name) const { return ordner.datei(name); }

    // Sets neither sync nor job; tests that need them fill a FileOperation of their own.
    FileOperationResult fuehre_aus(int function, const QStringList& from, const QStringList& to, int flags = 0,
                                   const QString& title = {}) {
        FileOperation op;
        op.function = function;
        op.from = from;
        op.to = to;
        op.flags = flags;
        op.progressTitle = title;
        return runFileOperation(op);
    }

    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes meldungen;
    ScriptedFileOperationDialogs dialoge;
};

TEST_F(ShellFileOperation, CopyKeepsContentAndModificationTime) {
    // Larger than one block of the copy, so that the copy reports progress in between.
    QByteArray inhalt(5 * 1024 * 1024 / 2, '\0');
    // A changing pattern, so that bytes left at zero or shifted by one place do not compare as
    // equal.
    for (int i = 0; i < inhalt.size(); ++i) inhalt[i] = char(i * 7);
    const QString quelle = Datei(QStringLiteral("a.mp3"), inhalt);
    setze_Zeit(quelle, Dateizeit);
    QDir().mkpath(Pfad(QStringLiteral("ziel")));

    const FileOperationResult r = fuehre_aus(FO_COPY, {quelle}, {Pfad(QStringLiteral("ziel/b.mp3"))});
    EXPECT_TRUE(r.succeeded());
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("ziel/b.mp3"))), inhalt);
    // Compared in whole seconds, so that the finer resolution of the file system plays no part.
    EXPECT_EQ(Zeit(Pfad(QStringLiteral("ziel/b.mp3"))).toSecsSinceEpoch(), Dateizeit.toSecsSinceEpoch());
    EXPECT_TRUE(QFile::exists(quelle));
    ASSERT_EQ(dialoge.shown.size(), 1);
    EXPECT_EQ(dialoge.shown[0].title, QStringLiteral("Kopieren"));
    EXPECT_TRUE(dialoge.shown[0].showNames);
    // A file of a single block takes two steps, one before it and one after the block; more than
    // two show reports from within the file.
    EXPECT_GT(dialoge.shown[0].steps, 2);
    EXPECT_TRUE(dialoge.shown[0].ended);
    EXPECT_TRUE(meldungen.shown.isEmpty());
}

TEST_F(ShellFileOperation, ACopyLeftToABatchToSyncIsTheSameFileAsOneSyncedAlone) {
    const QString quelle = Datei(QStringLiteral("a.mp3"), QByteArray(300 * 1024, 'a'));
    setze_Zeit(quelle, Dateizeit);
    // Set by hand so that the comparison below means something: files created with the usual
    // defaults are readable by others too.
    QFile::setPermissions(quelle, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    for (const rt::Sync sync : {rt::Sync::Now, rt::Sync::Later}) {
        const QString ziel =
            Pfad(sync == rt::Sync::Now ? QStringLiteral("z/jetzt.mp3") : QStringLiteral("z/spaeter.mp3"));
        FileOperation op;
        op.function = FO_COPY;
        op.from = {quelle};
        op.to = {ziel};
        // The folder "z" does not exist at the first run and is created without a question.
        op.flags = FOF_NOCONFIRMMKDIR;
        op.sync = sync;
        EXPECT_TRUE(runFileOperation(op).succeeded());
        EXPECT_EQ(lies_Bytes(ziel), lies_Bytes(quelle));
        EXPECT_EQ(Zeit(ziel).toSecsSinceEpoch(), Dateizeit.toSecsSinceEpoch());
        EXPECT_EQ(QFile::permissions(ziel), QFile::permissions(quelle));
    }
    // Exactly the two copies remain. As the list includes hidden files, this also shows that the
    // later sync leaves no temporary file behind.
    EXPECT_EQ(Dateien(Pfad(QStringLiteral("z"))),
              (QStringList{QStringLiteral("jetzt.mp3"), QStringLiteral("spaeter.mp3")}));
}

TEST_F(ShellFileOperation, ASourceThatBearsTheTemporaryNameOfItsTargetStaysAsItIs) {
    // The copy is written beside its target as ".<name>.neu" before it takes the name.
    const QString quelle = Datei(QStringLiteral("z/.b.mp3.neu"), "die Quelle");
    const FileOperationResult r = fuehre_aus(FO_COPY, {quelle}, {Pfad(QStringLiteral("z/b.mp3"))});
    EXPECT_FALSE(r.succeeded());
    // The run has to give up before it touches the source, and no half-made target may appear
    // either.
    EXPECT_EQ(lies_Bytes(quelle), "die Quelle");
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("z/b.mp3"))));
    EXPECT_EQ(meldungen.shown.size(), 1);
}

TEST_F(ShellFileOperation, OneDestinationIsAFolderForSeveralSourcesSeveralArePaired) {
    struct Fall {
        const char* was;
        QStringList from;
        QStringList to;
        int flags;
        QStringList erwartet; // the files below "out"
    };
    // "out" does not exist beforehand in any case. Two sources make it a folder, a single source
    // takes the last part of the destination as its new name, and a slash at the end makes it a
    // folder again. The pattern *.MP3 also matches the folder ordner.mp3, which comes along with
    // its content unless FOF_FILESONLY is set; x.txt never matches.
    const QList<Fall> faelle = {
        {"two sources, one destination", {"a.mp3", "b.mp3"}, {"out"}, 0, {"a.mp3", "b.mp3"}},
        {"one source, a new name", {"a.mp3"}, {"out/neu.mp3"}, 0, {"neu.mp3"}},
        {"one source, a name ending in /", {"a.mp3"}, {"out/x/"}, 0, {"x/a.mp3"}},
        {"two sources paired",
         {"a.mp3", "b.mp3"},
         {"out/1.mp3", "out/2/2.mp3"},
         FOF_MULTIDESTFILES,
         {"1.mp3", "2/2.mp3"}},
        {"pattern, regardless of case", {"*.MP3"}, {"out"}, 0, {"a.mp3", "b.mp3", "ordner.mp3/c.mp3"}},
        {"pattern, files only", {"*.MP3"}, {"out"}, FOF_FILESONLY, {"a.mp3", "b.mp3"}},
        {"a folder", {"ordner.mp3"}, {"out/kopie"}, 0, {"kopie/c.mp3"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // A new folder for each case, so that "out" holds nothing from the case before.
        testhilfen::Temp_Ordner quelle;
        for (const char* name : {"a.mp3", "b.mp3", "x.txt", "ordner.mp3/c.mp3"}) {
            const QString pfad = quelle.datei(QString::fromUtf8(name));
            QDir().mkpath(QFileInfo(pfad).absolutePath());
            // Each file holds its own name.
            schreibe_Bytes(pfad, name);
        }
        QStringList from, to;
        for (const QString& f : fall.from) from.append(quelle.datei(f));
        for (const QString& t : fall.to) to.append(quelle.datei(t));
        // Without FOF_NOCONFIRMMKDIR the missing "out" would bring up a question, and the check
        // for no questions at the end would fail.
        EXPECT_TRUE(fuehre_aus(FO_COPY, from, to, fall.flags | FOF_NOCONFIRMMKDIR).succeeded());
        EXPECT_EQ(Dateien(quelle.datei(QStringLiteral("out"))), fall.erwartet);
    }
    EXPECT_TRUE(meldungen.shown.isEmpty());
    EXPECT_TRUE(dialoge.asked.isEmpty());
}

TEST_F(ShellFileOperation, AMissingFolderIsAskedForUnlessToldNot) {
    const QString quelle = Datei(QStringLiteral("a.mp3"));
    const QString ziel = Pfad(QStringLiteral("neu/tief/a.mp3"));

    dialoge.answer(Answer::No);
    FileOperationResult r = fuehre_aus(FO_COPY, {quelle}, {ziel});
    EXPECT_FALSE(r.succeeded());
    // A refusal is not an error: the code stays 0, and only succeeded() and anyOperationsAborted
    // tell that something was left undone.
    EXPECT_EQ(r.error, 0);
    EXPECT_TRUE(r.anyOperationsAborted);
    // Not even the outer of the two missing folders may have been created before the answer.
    EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("neu"))));
    ASSERT_EQ(dialoge.asked.size(), 1);
    EXPECT_EQ(dialoge.asked[0].kind, ScriptedFileOperationDialogs::Question::CreateFolder);
    // One question covers the whole missing path, not one for each level.
    EXPECT_EQ(dialoge.asked[0].path, Pfad(QStringLiteral("neu/tief")));

    EXPECT_TRUE(fuehre_aus(FO_COPY, {quelle}, {ziel}).succeeded()); // the script is used up: Yes
    EXPECT_TRUE(QFile::exists(ziel));
    EXPECT_EQ(dialoge.asked.size(), 2);

    // Either flag alone is enough to suppress the question.
    for (const int flags : {FOF_NOCONFIRMMKDIR, FOF_NOCONFIRMATION}) {
        // The flag's value is part of the name, so that the folder is missing in both rounds.
        const QString anderes = Pfad(QStringLiteral("anders%1/a.mp3").arg(flags));
        EXPECT_TRUE(fuehre_aus(FO_COPY, {quelle}, {anderes}, flags).succeeded());
        EXPECT_TRUE(QFile::exists(anderes));
    }
    EXPECT_EQ(dialoge.asked.size(), 2);
}

TEST_F(ShellFileOperation, ReplacingIsAskedAndARefusalKeepsTheTarget) {
    const QString quelle = Datei(QStringLiteral("neu/a.mp3"), "neu");
    const QString ziel = Datei(QStringLiteral("alt/a.mp3"), "alt");

    dialoge.answer(Answer::No);
    // The destination is the folder, yet the question names the file inside it that would be
    // replaced.
    FileOperationResult r = fuehre_aus(FO_COPY, {quelle}, {Pfad(QStringLiteral("alt"))});
    EXPECT_FALSE(r.succeeded());
    EXPECT_TRUE(r.anyOperationsAborted);
    EXPECT_EQ(lies_Bytes(ziel), "alt");
    ASSERT_EQ(dialoge.asked.size(), 1);
    EXPECT_EQ(dialoge.asked[0].kind, ScriptedFileOperationDialogs::Question::Replace);
    EXPECT_EQ(dialoge.asked[0].path, ziel);
    EXPECT_EQ(dialoge.asked[0].source, quelle);

    // A move that is refused keeps both.
    dialoge.answer(Answer::Cancel);
    // Cancel stops the move before either file changes: the source must not be deleted when its
    // target was not written.
    EXPECT_FALSE(fuehre_aus(FO_MOVE, {quelle}, {ziel}).succeeded());
    EXPECT_EQ(lies_Bytes(ziel), "alt");
    EXPECT_EQ(lies_Bytes(quelle), "neu");

    dialoge.answer(Answer::Yes);
    EXPECT_TRUE(fuehre_aus(FO_COPY, {quelle}, {ziel}).succeeded());
    EXPECT_EQ(lies_Bytes(ziel), "neu");

    // "Yes to all" is asked once for several files; without confirmation nothing is asked.
    const QString b = Datei(QStringLiteral("neu/b.mp3"), "neu b");
    Datei(QStringLiteral("alt/b.mp3"), "alt b");
    // Emptied so that the counts below start at zero again.
    dialoge.asked.clear();
    dialoge.answer(Answer::YesToAll);
    // Both files already exist in "alt", so a plain Yes would be followed by a second question.
    EXPECT_TRUE(fuehre_aus(FO_COPY, {quelle, b}, {Pfad(QStringLiteral("alt"))}).succeeded());
    EXPECT_EQ(dialoge.asked.size(), 1);
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("alt/b.mp3"))), "neu b");
    // New content, so that the move below can be told from the copy before it.
    schreibe_Bytes(b, "ohne Frage");
    EXPECT_TRUE(fuehre_aus(FO_MOVE, {b}, {Pfad(QStringLiteral("alt/b.mp3"))}, FOF_NOCONFIRMATION).succeeded());
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("alt/b.mp3"))), "ohne Frage");
    // Still the one question from the copy; the move added none.
    EXPECT_EQ(dialoge.asked.size(), 1);
}

TEST_F(ShellFileOperation, RenameOnCollisionCountsCopies) {
    const QString quelle = Datei(QStringLiteral("a.mp3"), "a");
    const QString ordner_ziel = Pfad(QStringLiteral("z"));
    Datei(QStringLiteral("z/a.mp3"), "da");
    // The first round finds a.mp3 taken and makes "Kopie von a.mp3"; the second finds that taken
    // too and makes "Kopie (2) von a.mp3".
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(fuehre_aus(FO_COPY, {quelle}, {ordner_ziel}, FOF_RENAMEONCOLLISION).succeeded());
    // A copy onto itself gets a new name too.
    EXPECT_TRUE(fuehre_aus(FO_COPY, {quelle}, {quelle}, FOF_RENAMEONCOLLISION).succeeded());
    // The order is that of the character codes: "(" comes before "v", and capitals before small
    // letters.
    EXPECT_EQ(Dateien(ordner_ziel), (QStringList{QStringLiteral("Kopie (2) von a.mp3"),
                                                 QStringLiteral("Kopie von a.mp3"), QStringLiteral("a.mp3")}));
    // The file that was there first keeps its content, and no question is asked because nothing is
    // replaced.
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("z/a.mp3"))), "da");
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("Kopie von a.mp3"))), "a");
    EXPECT_TRUE(dialoge.asked.isEmpty());

    // Without the flag, a copy onto itself is an error.
    const FileOperationResult r = fuehre_aus(FO_COPY, {quelle}, {quelle});
    EXPECT_EQ(r.error, EINVAL);
    EXPECT_EQ(lies_Bytes(quelle), "a");
}

TEST_F(ShellFileOperation, CancelStopsAtTheNextItem) {
    const QStringList quellen = {Datei(QStringLiteral("1.mp3")), Datei(QStringLiteral("2.mp3")),
                                 Datei(QStringLiteral("3.mp3"))};
    QDir().mkpath(Pfad(QStringLiteral("z")));
    // Each small file takes two steps: before it, and after its one block.
    dialoge.cancelAtStep(3);
    const FileOperationResult r = fuehre_aus(FO_COPY, quellen, {Pfad(QStringLiteral("z"))});
    EXPECT_FALSE(r.succeeded());
    EXPECT_TRUE(r.anyOperationsAborted);
    // As with a refused question, a cancel leaves the error at 0 and shows no message.
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(Dateien(Pfad(QStringLiteral("z"))), QStringList{QStringLiteral("1.mp3")});
    ASSERT_EQ(dialoge.shown.size(), 1);
    EXPECT_TRUE(dialoge.shown[0].ended);
    EXPECT_TRUE(meldungen.shown.isEmpty());
}

TEST_F(ShellFileOperation, AFailedCopyLeavesTheTargetAsItWas) {
    const QString quelle = Datei(QStringLiteral("a.mp3"), QByteArray(200 * 1024, 'n'));
    const QString ziel = Datei(QStringLiteral("z/a.mp3"), "alt");
    FileOperationResult r;
    {
        // Files may not grow past 100 KiB while this object lives, so the copy of 200 KiB breaks
        // off midway. The block ends the limit before the checks.
        testhilfen::Dateigroessen_Grenze grenze(100 * 1024);
        r = fuehre_aus(FO_COPY, {quelle}, {ziel}, FOF_NOCONFIRMATION);
    }
    EXPECT_EQ(r.error, EFBIG);
    // The old target survives because the copy is written beside it and takes its name only once
    // complete.
    EXPECT_EQ(lies_Bytes(ziel), "alt");
    // The broken temporary copy has been removed; being hidden, it would still appear in this
    // list.
    EXPECT_EQ(Dateien(Pfad(QStringLiteral("z"))), QStringList{QStringLiteral("a.mp3")});
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Fehler beim Kopieren"));
    // Only the part up to the carriage return is compared; the reason follows after it.
    EXPECT_TRUE(meldungen.shown[0].text.startsWith(QStringLiteral("\"%1\" kann nicht kopiert werden:\r").arg(quelle)));
    EXPECT_EQ(meldungen.shown[0].icon, forms::vbCritical);
}

// Adds a folder on a second file system to the fixture. A rename cannot cross that border, so a
// move from here takes the path of copying and then deleting.
class CrossDevice : public ShellFileOperation {
protected:
    // A skip here also skips the test itself, so machines without two file systems report a skip
    // instead of a failure.
    void SetUp() override {
        // Memory-backed shared memory against the disk gives two file systems.
        if (!fremd.isValid()) GTEST_SKIP() << "no /dev/shm";
        // Both start zeroed, so if neither call succeeds the device numbers are equal and the test
        // is skipped.
        struct stat a {
        }, b{};
        ::stat(QFile::encodeName(fremd.path()).constData(), &a);
        ::stat(QFile::encodeName(ordner.pfad()).constData(), &b);
        if (a.st_dev == b.st_dev) GTEST_SKIP() << "/dev/shm lies on the same file system as the temporary folder";
    }
    // The counterpart of Datei on the other file system.
    QString Fremd(const QString& name, const QByteArray& inhalt) {
        const QString pfad = fremd.path() + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        schreibe_Bytes(pfad, inhalt);
        // Must come after the writing, which would set the time to the present again.
        setze_Zeit(pfad, Dateizeit);
        return pfad;
    }

    // Qt replaces the XXXXXX with a unique part and removes the folder with its content when the
    // object goes. If it cannot be created, isValid() is false and SetUp skips.
    QTemporaryDir fremd{QStringLiteral("/dev/shm/soravel-test-XXXXXX")};
};

TEST_F(CrossDevice, AMoveCopiesKeepsTheTimeAndDeletesTheSource) {
    const QString datei = Fremd(QStringLiteral("a.mp3"), QByteArray(300 * 1024, 'a'));
    Fremd(QStringLiteral("album/1.mp3"), "eins");
    Fremd(QStringLiteral("album/unter/2.mp3"), "zwei");
    // Two sources and one existing folder: both go into it under their own names.
    const FileOperationResult r =
        fuehre_aus(FO_MOVE, {datei, fremd.path() + QStringLiteral("/album")}, {ordner.pfad()});
    EXPECT_TRUE(r.succeeded());
    EXPECT_FALSE(QFileInfo::exists(datei));
    // The folder itself has to go as well, not just the files in it.
    EXPECT_FALSE(QFileInfo::exists(fremd.path() + QStringLiteral("/album")));
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("a.mp3"))), QByteArray(300 * 1024, 'a'));
    EXPECT_EQ(Zeit(Pfad(QStringLiteral("a.mp3"))).toSecsSinceEpoch(), Dateizeit.toSecsSinceEpoch());
    // The nested folder arrives with its structure unchanged.
    EXPECT_EQ(Dateien(Pfad(QStringLiteral("album"))),
              (QStringList{QStringLiteral("1.mp3"), QStringLiteral("unter/2.mp3")}));
}

TEST_F(CrossDevice, AMoveWhoseCopyFailsKeepsTheSource) {
    const QString datei = Fremd(QStringLiteral("a.mp3"), QByteArray(200 * 1024, 'a'));
    // The same failure inside a folder: the file is met while the folder is being copied.
    Fremd(QStringLiteral("album/1.mp3"), QByteArray(200 * 1024, '1'));
    FileOperationResult r1, r2;
    {
        testhilfen::Dateigroessen_Grenze grenze(100 * 1024);
        // Two separate runs, so that each has an error of its own and shows a message of its own.
        r1 = fuehre_aus(FO_MOVE, {datei}, {Pfad(QStringLiteral("a.mp3"))});
        r2 = fuehre_aus(FO_MOVE, {fremd.path() + QStringLiteral("/album")}, {Pfad(QStringLiteral("album"))});
    }
    EXPECT_EQ(r1.error, EFBIG);
    EXPECT_EQ(r2.error, EFBIG);
    // A source may be deleted only after its copy is complete; here none was, so both are still
    // whole.
    EXPECT_EQ(lies_Bytes(datei), QByteArray(200 * 1024, 'a'));
    EXPECT_EQ(lies_Bytes(fremd.path() + QStringLiteral("/album/1.mp3")), QByteArray(200 * 1024, '1'));
    EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("a.mp3"))));
    // This holds whether or not an empty "album" was left, since the list names files only.
    EXPECT_TRUE(Dateien(Pfad(QStringLiteral("album"))).isEmpty());
    ASSERT_EQ(meldungen.shown.size(), 2);
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Fehler beim Verschieben"));
}

TEST_F(ShellFileOperation, AMoveWithinAFileSystemRenames) {
    const QString quelle = Datei(QStringLiteral("a.mp3"), "a");
    struct stat vorher {};
    ::stat(QFile::encodeName(quelle).constData(), &vorher);
    // "z" is missing, and with no answer queued the scripted dialog agrees to create it.
    EXPECT_TRUE(fuehre_aus(FO_MOVE, {quelle}, {Pfad(QStringLiteral("z/b.mp3"))}).succeeded());
    struct stat nachher {};
    ASSERT_EQ(::stat(QFile::encodeName(Pfad(QStringLiteral("z/b.mp3"))).constData(), &nachher), 0);
    // The same inode shows that the file was renamed; a copy would be a new file with another one.
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_FALSE(QFileInfo::exists(quelle));
}

TEST_F(ShellFileOperation, DeleteGoesToTheTrashOnlyWithUndo) {
    // Two separate folders, so that a trash placed by HOME instead of XDG_DATA_HOME would be
    // noticed.
    testhilfen::Temp_Ordner daten, heim;
    // The trash of the home's file system is the one below the data folder.
    testhilfen::Umgebung d("XDG_DATA_HOME", daten.pfad());
    testhilfen::Umgebung h("HOME", heim.pfad());
    const QString weg = Datei(QStringLiteral("weg.mp3"), "weg");
    const QString papierkorb = Datei(QStringLiteral("papierkorb.mp3"), "rein");

    // No answer is queued, and the scripted message box then agrees, here and in the second
    // delete.
    EXPECT_TRUE(fuehre_aus(FO_DELETE, {papierkorb}, {}, FOF_ALLOWUNDO).succeeded());
    EXPECT_FALSE(QFileInfo::exists(papierkorb));
    EXPECT_EQ(lies_Bytes(daten.datei(QStringLiteral("Trash/files/papierkorb.mp3"))), "rein");
    // Beside each file in the trash lies a .trashinfo file whose Path entry tells where it came
    // from, which restoring needs.
    const QByteArray info = lies_Bytes(daten.datei(QStringLiteral("Trash/info/papierkorb.mp3.trashinfo")));
    EXPECT_TRUE(info.contains("Path=" + QFile::encodeName(papierkorb))) << info.constData();

    EXPECT_TRUE(fuehre_aus(FO_DELETE, {weg}, {}).succeeded());
    EXPECT_FALSE(QFileInfo::exists(weg));
    // Still only the first file: without FOF_ALLOWUNDO the second was deleted for good and never
    // passed through the trash.
    EXPECT_EQ(Dateien(daten.datei(QStringLiteral("Trash/files"))), QStringList{QStringLiteral("papierkorb.mp3")});

    // Both deletes asked, but the wording tells the user which of them can be undone.
    ASSERT_EQ(meldungen.shown.size(), 2);
    EXPECT_EQ(meldungen.shown[0].text,
              QStringLiteral("Soll \"%1\" wirklich in den Papierkorb verschoben werden?").arg(papierkorb));
    EXPECT_EQ(meldungen.shown[1].text, QStringLiteral("Soll \"%1\" wirklich endgültig gelöscht werden?").arg(weg));
    EXPECT_EQ(meldungen.shown[1].buttons, forms::vbYesNo);
}

TEST_F(ShellFileOperation, DeleteAsksAndNoKeepsEverything) {
    // The second file is not named in the call; it would go with its folder "b".
    const QStringList dateien = {Datei(QStringLiteral("a.mp3")), Datei(QStringLiteral("b/c.mp3"))};
    meldungen.answer(forms::vbNo);
    const FileOperationResult r = fuehre_aus(FO_DELETE, {dateien[0], Pfad(QStringLiteral("b"))}, {});
    EXPECT_TRUE(r.anyOperationsAborted);
    EXPECT_TRUE(QFile::exists(dateien[0]));
    EXPECT_TRUE(QFile::exists(dateien[1]));
    // One question covers both paths, and a No keeps them all.
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Sollen diese 2 Elemente wirklich endgültig gelöscht werden?"));

    EXPECT_TRUE(fuehre_aus(FO_DELETE, {dateien[0], Pfad(QStringLiteral("b"))}, {}, FOF_NOCONFIRMATION).succeeded());
    EXPECT_FALSE(QFileInfo::exists(dateien[0]));
    EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("b"))));
    // The count is still one: with FOF_NOCONFIRMATION the second delete asked nothing.
    EXPECT_EQ(meldungen.shown.size(), 1);
}

TEST_F(ShellFileOperation, RenameNeverReplaces) {
    const QString a = Datei(QStringLiteral("a.mp3"), "a");
    const QString b = Pfad(QStringLiteral("b.mp3"));
    EXPECT_TRUE(fuehre_aus(FO_RENAME, {a}, {b}).succeeded());
    EXPECT_EQ(lies_Bytes(b), "a");

    const QString c = Datei(QStringLiteral("c.mp3"), "c");
    const FileOperationResult r = fuehre_aus(FO_RENAME, {c}, {b});
    // Where a copy would ask whether to replace, a rename onto an existing file fails with EEXIST,
    // and both files stay as they are.
    EXPECT_EQ(r.error, EEXIST);
    EXPECT_EQ(lies_Bytes(b), "a");
    EXPECT_EQ(lies_Bytes(c), "c");
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Fehler beim Umbenennen"));

    EXPECT_TRUE(fuehre_aus(FO_RENAME, {c}, {b}, FOF_RENAMEONCOLLISION).succeeded());
    // The new name is formed from the wanted target b.mp3, not from the source c.mp3.
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("Kopie von b.mp3"))), "c");
}

TEST_F(ShellFileOperation, FailuresAreShownUnlessSilentAndUnasked) {
    const QString fehlt = Pfad(QStringLiteral("fehlt.mp3"));
    // "z" is missing as well, but the error is about the source.
    FileOperationResult r = fuehre_aus(FO_COPY, {fehlt}, {Pfad(QStringLiteral("z"))});
    EXPECT_EQ(r.error, ENOENT);
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("\"%1\" kann nicht kopiert werden:\rDie Datei oder der Ordner "
                                                      "wurde nicht gefunden.")
                                           .arg(fehlt));
    // No progress window opens when the only source does not exist.
    EXPECT_TRUE(dialoge.shown.isEmpty());

    r = fuehre_aus(FO_COPY, {fehlt}, {Pfad(QStringLiteral("z"))}, FOF_SILENT | FOF_NOCONFIRMATION);
    EXPECT_EQ(r.error, ENOENT);
    // With FOF_MULTIDESTFILES sources and destinations go in pairs; two against three cannot be
    // paired, hence EINVAL.
    r = fuehre_aus(FO_COPY, {Datei(QStringLiteral("a.mp3")), Datei(QStringLiteral("b.mp3"))},
                   {Pfad(QStringLiteral("1")), Pfad(QStringLiteral("2")), Pfad(QStringLiteral("3"))},
                   FOF_MULTIDESTFILES | FOF_SILENT | FOF_NOCONFIRMATION);
    EXPECT_EQ(r.error, EINVAL);
    // Still the message of the first run; the two silent ones only returned their errors.
    EXPECT_EQ(meldungen.shown.size(), 1);

    // A folder cannot go into itself.
    Datei(QStringLiteral("o/x.mp3"));
    // The copy would keep meeting its own output in "o/unter", so it is refused and "o" keeps its
    // one file.
    r = fuehre_aus(FO_COPY, {Pfad(QStringLiteral("o"))}, {Pfad(QStringLiteral("o/unter"))}, FOF_NOCONFIRMATION);
    EXPECT_EQ(r.error, EINVAL);
    EXPECT_EQ(Dateien(Pfad(QStringLiteral("o"))), QStringList{QStringLiteral("x.mp3")});
}

TEST_F(ShellFileOperation, ProgressWindowTitleAndSilence) {
    const QString a = Datei(QStringLiteral("a.mp3"));
    EXPECT_TRUE(
        fuehre_aus(FO_COPY, {a}, {Pfad(QStringLiteral("b.mp3"))}, FOF_SIMPLEPROGRESS, QStringLiteral("Lieder kopieren"))
            .succeeded());
    // Moves the file made by the run before, so these two must stay in this order.
    EXPECT_TRUE(fuehre_aus(FO_MOVE, {Pfad(QStringLiteral("b.mp3"))}, {Pfad(QStringLiteral("c.mp3"))}).succeeded());
    EXPECT_TRUE(fuehre_aus(FO_COPY, {a}, {Pfad(QStringLiteral("d.mp3"))}, FOF_SILENT).succeeded());
    // Three runs but two windows: the one with FOF_SILENT opened none.
    ASSERT_EQ(dialoge.shown.size(), 2);
    EXPECT_EQ(dialoge.shown[0].title, QStringLiteral("Lieder kopieren"));
    // FOF_SIMPLEPROGRESS hides the file names, and a title passed in takes the place of the
    // default one.
    EXPECT_FALSE(dialoge.shown[0].showNames);
    EXPECT_EQ(dialoge.shown[1].title, QStringLiteral("Verschieben"));
    EXPECT_TRUE(dialoge.shown[1].showNames);
    EXPECT_EQ(dialoge.stepsWithoutWindow, 0);
}

TEST_F(ShellFileOperation, WithinAJobEveryStepGoesIntoTheJobAndNoWindowOpens) {
    // Records every report and always lets the operation go on.
    struct Job final : JobProgress {
        bool progress(const QString& from, const QString& to, qint64 done, qint64 total) override {
            steps.append({from, to, done, total});
            return true;
        }
        struct Step {
            QString from, to;
            qint64 done, total;
        };
        QList<Step> steps;
    };
    // Larger than one block of the copy, so that the copy reports within the file too.
    const QString gross = Datei(QStringLiteral("gross.mp3"), QByteArray(3 * 1024 * 1024 / 2, 'g'));
    const QString klein = Datei(QStringLiteral("klein.mp3"), "neu");
    const QString vorhanden = Datei(QStringLiteral("ziel/klein.mp3"), "alt");
    // One answer is enough for both rounds: the first asks about klein.mp3, the only target
    // present by then, and the second runs with FOF_NOCONFIRMATION.
    dialoge.answer(Answer::Yes);
    for (const int flags : {0, int(FOF_SILENT | FOF_NOCONFIRMATION)}) {
        SCOPED_TRACE(flags);
        // A new job for each round, so that the steps of the first do not mix with those of the
        // second.
        Job job;
        FileOperation op;
        op.function = FO_COPY;
        op.from = {gross, klein};
        op.to = {Pfad(QStringLiteral("ziel"))};
        op.flags = flags;
        op.job = &job;
        EXPECT_TRUE(runFileOperation(op).succeeded());
        EXPECT_EQ(lies_Bytes(vorhanden), "neu");
        ASSERT_GE(job.steps.size(), 3);
        EXPECT_EQ(job.steps.first().from, gross);
        EXPECT_EQ(job.steps.first().to, Pfad(QStringLiteral("ziel/gross.mp3")));
        EXPECT_EQ(job.steps.last().from, klein);
        // The total spans both files: 1572864 bytes of gross.mp3 and the 3 bytes of "neu", which
        // makes 1572867.
        const qint64 total = 3 * 1024 * 1024 / 2 + 3;
        // The count of finished bytes runs on from one file to the next and never falls back,
        // while the total is the same in each step.
        for (qsizetype i = 1; i < job.steps.size(); ++i) {
            EXPECT_GE(job.steps[i].done, job.steps[i - 1].done);
            EXPECT_EQ(job.steps[i].total, total);
        }
    }
    // Neither run opened a window or reported into the dialogs; the replacement was asked all the same.
    EXPECT_TRUE(dialoge.shown.isEmpty());
    EXPECT_EQ(dialoge.stepsWithoutWindow, 0);
    ASSERT_EQ(dialoge.asked.size(), 1);
    EXPECT_EQ(dialoge.asked[0].path, vorhanden);
}

TEST(ShellCollisionTarget, CountsUpToTheFirstFreeName) {
    testhilfen::Temp_Ordner ordner;
    const QString ziel = ordner.datei(QStringLiteral("Lied.mp3"));
    // Lied.mp3 itself does not exist, and the answer is still a copy name: the caller has to know
    // that there is a collision.
    EXPECT_EQ(collisionTarget(ziel), ordner.datei(QStringLiteral("Kopie von Lied.mp3")));
    schreibe_Bytes(ordner.datei(QStringLiteral("Kopie von Lied.mp3")), "1");
    schreibe_Bytes(ordner.datei(QStringLiteral("Kopie (2) von Lied.mp3")), "2");
    // The plain copy name and number 2 are taken, so the count goes on to 3.
    EXPECT_EQ(collisionTarget(ziel), ordner.datei(QStringLiteral("Kopie (3) von Lied.mp3")));
}

} // namespace
