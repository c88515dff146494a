/*
 * Checks the object that copies, moves, deletes and renames files. Paths are collected in a source
 * and a destination list, options are set as members, and one call then runs the operation and
 * answers whether it went through. The lists outlive the call, so they must be cleared before the
 * object is used for other files. The tests work on real files in a temporary folder, while
 * scripted boxes and dialogs answer in place of the user.
 */
#include "app/core/cshfileop.h"

#include "app/core/dateiformat.h"
#include "tests/support/doubles/scriptedfileoperationdialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"
#include "tests/support/umgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

class CSHFileOpTest : public ::testing::Test {
protected:
    // Creates the file along with the folders above it, so that a name like quelle/unter/b.mp3
    // works at once. Pfad below only builds the path and creates nothing.
    QString Datei(const QString& name, const QByteArray& inhalt = "x") {
        const QString pfad = ordner.datei(name);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        schreibe_Bytes(pfad, inhalt);
        return pfad;
    }
    QString Pfad(const QString& name) const { return ordner.datei(name); }

    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes meldungen;
    shell::ScriptedFileOperationDialogs dialoge;
};

TEST_F(CSHFileOpTest, AnEmptySourceListIsReportedAndAnsweredFalse) {
    const QString ziel = Datei(QStringLiteral("ziel.mp3"), "bleibt");
    CSHFileOp op;
    // The destination stays in its list, so only the missing source can stop the four calls below.
    op.AddDestFile(ziel);
    op.AddSourceFile(Pfad(QStringLiteral("a.mp3")));
    op.ClearSourceFiles();
    EXPECT_FALSE(op.CopyFiles());
    EXPECT_FALSE(op.MoveFiles());
    EXPECT_FALSE(op.DeleteFiles());
    EXPECT_FALSE(op.RenameFiles());
    ASSERT_EQ(meldungen.shown.size(), 4);
    for (const auto& meldung : meldungen.shown) {
        EXPECT_EQ(meldung.text, QStringLiteral("No source files specified file operation"));
        EXPECT_EQ(meldung.caption, Dateiformat::Programmtitel());
        EXPECT_EQ(meldung.icon, forms::vbCritical);
    }
    EXPECT_EQ(lies_Bytes(ziel), "bleibt");
    EXPECT_TRUE(dialoge.shown.isEmpty());
}

TEST_F(CSHFileOpTest, ANewObjectDeletesForGoodTheTrashNeedsAllowUndo) {
    testhilfen::Temp_Ordner daten, heim;
    // The trash lies under XDG_DATA_HOME, so pointing it at daten lets the test look into
    // Trash/files and keeps the real trash of the user out of it.
    testhilfen::Umgebung d("XDG_DATA_HOME", daten.pfad());
    testhilfen::Umgebung h("HOME", heim.pfad());
    const QString weg = Datei(QStringLiteral("weg.mp3"));
    const QString rein = Datei(QStringLiteral("rein.mp3"));

    CSHFileOp op;
    op.AddSourceFile(weg);
    EXPECT_TRUE(op.DeleteFiles());
    EXPECT_FALSE(QFileInfo::exists(weg));
    EXPECT_FALSE(QFileInfo::exists(daten.datei(QStringLiteral("Trash/files/weg.mp3"))));

    op.AllowUndo = true;
    // weg.mp3 is still listed although it no longer exists, so the list is emptied before the next
    // file goes in.
    op.ClearSourceFiles();
    op.AddSourceFile(rein);
    EXPECT_TRUE(op.DeleteFiles());
    EXPECT_FALSE(QFileInfo::exists(rein));
    EXPECT_TRUE(QFileInfo::exists(daten.datei(QStringLiteral("Trash/files/rein.mp3"))));
    // ConfirmOperation is on by default: both deletes were asked for.
    EXPECT_EQ(meldungen.shown.size(), 2);
}

TEST_F(CSHFileOpTest, OneDestinationIsAFolderTwoArePairedAndTheListsStay) {
    const QString a = Datei(QStringLiteral("a.mp3"), "a");
    const QString b = Datei(QStringLiteral("b.mp3"), "b");
    CSHFileOp op;
    op.AddSourceFile(a);
    op.AddSourceFile(b);
    // A single destination for two sources is taken as a folder and made on the way: a.mp3 ends up
    // as ordner/a.mp3.
    op.AddDestFile(Pfad(QStringLiteral("ordner")));
    EXPECT_TRUE(op.CopyFiles());
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("ordner/a.mp3"))), "a");
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("ordner/b.mp3"))), "b");

    // The sources are still listed from the first copy, so only the destinations are replaced. Two
    // against two are paired by position: a.mp3 goes to eins.mp3 and b.mp3 to zwei/zwei.mp3.
    op.ClearDestFiles();
    op.AddDestFile(Pfad(QStringLiteral("eins.mp3")));
    op.AddDestFile(Pfad(QStringLiteral("zwei/zwei.mp3")));
    EXPECT_TRUE(op.CopyFiles());
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("eins.mp3"))), "a");
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("zwei/zwei.mp3"))), "b");

    // The same lists again: the targets exist now, and the user is asked.
    dialoge.asked.clear();
    dialoge.answer(shell::Answer::No);
    EXPECT_FALSE(op.CopyFiles());
    ASSERT_FALSE(dialoge.asked.isEmpty());
    EXPECT_EQ(dialoge.asked[0].path, Pfad(QStringLiteral("eins.mp3")));
}

TEST_F(CSHFileOpTest, RefusedReplacementAndCancelAnswerFalse) {
    const QString quelle = Datei(QStringLiteral("neu.mp3"), "neu");
    const QString ziel = Datei(QStringLiteral("z/alt.mp3"), "alt");
    CSHFileOp op;
    op.AddSourceFile(quelle);
    // With one source the single destination is a file name, so neu.mp3 would replace z/alt.mp3.
    op.AddDestFile(ziel);
    dialoge.answer(shell::Answer::No);
    EXPECT_FALSE(op.CopyFiles());
    EXPECT_EQ(lies_Bytes(ziel), "alt");

    op.ClearDestFiles();
    // This target is free, so nothing has to be replaced and only the cancel can stop the move.
    op.AddDestFile(Pfad(QStringLiteral("z/frei.mp3")));
    dialoge.cancelAtStep(1);
    EXPECT_FALSE(op.MoveFiles());
    EXPECT_TRUE(QFileInfo::exists(quelle));
    // A refusal and a cancel are the user's own decisions: they answer false but are not reported
    // like the empty source list.
    EXPECT_TRUE(meldungen.shown.isEmpty());
}

TEST_F(CSHFileOpTest, TheOptionsReachTheOperation) {
    QWidget hauptfenster;
    const QString a = Datei(QStringLiteral("quelle/a.mp3"), "a");
    Datei(QStringLiteral("quelle/unter/b.mp3"), "b");
    // This file makes quelle/a.mp3 collide. With RenameOnCollision the copy becomes Kopie von
    // a.mp3 instead of replacing it.
    Datei(QStringLiteral("ziel/a.mp3"), "da");

    CSHFileOp op;
    op.ParentWnd = &hauptfenster;
    op.CustomText = QStringLiteral("Lieder hinzufügen...");
    op.RenameOnCollision = true;
    op.IncludeDirectories = false;
    // The wildcard takes in the folder unter as well. With IncludeDirectories off it is left out,
    // so ziel/unter must not appear.
    op.AddSourceFile(Pfad(QStringLiteral("quelle/*")));
    op.AddDestFile(Pfad(QStringLiteral("ziel")));
    EXPECT_TRUE(op.CopyFiles());
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("ziel/Kopie von a.mp3"))), "a");
    EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("ziel/unter"))));
    ASSERT_EQ(dialoge.shown.size(), 1);
    EXPECT_EQ(dialoge.shown[0].title, QStringLiteral("Lieder hinzufügen..."));
    EXPECT_FALSE(dialoge.shown[0].showNames);
    EXPECT_EQ(dialoge.shown[0].owner, &hauptfenster);

    // Silent, without questions: the missing folder is made and nothing is shown.
    CSHFileOp still;
    still.SilentMode = true;
    still.ConfirmMakeDir = false;
    still.AddSourceFile(a);
    still.AddDestFile(Pfad(QStringLiteral("neu/a.mp3")));
    EXPECT_TRUE(still.MoveFiles());
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("neu/a.mp3"))), "a");
    // The one dialog counted here belongs to the copy above, so the silent move has added none.
    EXPECT_EQ(dialoge.shown.size(), 1);
    EXPECT_TRUE(dialoge.asked.isEmpty());

    // Without ConfirmOperation a target is replaced without a question.
    CSHFileOp ersetzen;
    ersetzen.ConfirmOperation = false;
    // The source is the result of the silent move, as quelle/a.mp3 is gone by now. The target held
    // "da" until here, so reading "a" afterwards proves the replacement.
    ersetzen.AddSourceFile(Pfad(QStringLiteral("neu/a.mp3")));
    ersetzen.AddDestFile(Pfad(QStringLiteral("ziel/a.mp3")));
    EXPECT_TRUE(ersetzen.CopyFiles());
    EXPECT_EQ(lies_Bytes(Pfad(QStringLiteral("ziel/a.mp3"))), "a");
    EXPECT_TRUE(dialoge.asked.isEmpty());
}

} // namespace
