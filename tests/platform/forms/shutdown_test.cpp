/*
 * Checks that no question or dialog wait can hold up the end of the session. After beginShutdown()
 * the calls answer by themselves without reaching their services, and a box or wait already open
 * is closed with the same kind of answer. The last test gets there through SIGTERM, where the
 * signal counts at once but the registered callback waits for the event loop.
 */
#include "platform/forms/shutdown.h"

#include "platform/forms/dialogwait.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/qt/qt_dialogs.h"
#include "platform/runtime/termination.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/modaler_dialog.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

using namespace forms;

namespace {

// The end of the session lasts as long as the process: each test runs in a process of its own.
class ShutdownTest : public ::testing::Test {};

} // namespace

TEST_F(ShutdownTest, EveryQuestionGetsItsSafeAnswerWithoutBeingShown) {
    testhilfen::in_eigenem_Prozess([] {
        struct Fall {
            int stil;
            int antwort;
        };
        // The expected answer is Cancel where the box offers it, No for Yes/No, Abort for
        // Abort/Retry/Ignore, and OK where there is nothing else.
        const Fall faelle[] = {
            {vbOKOnly | vbInformation, vbOK},       {vbOKCancel, vbCancel},       {vbAbortRetryIgnore, vbAbort},
            {vbYesNoCancel | vbQuestion, vbCancel}, {vbYesNo | vbQuestion, vbNo}, // Yes preselected
            {vbYesNo | vbDefaultButton2, vbNo},     {vbRetryCancel, vbCancel},
        };
        ScriptedMessageBoxes boxen;
        ScriptedInputBoxes eingaben;
        ScriptedFolderDialogs ordner;
        // The prepared answers differ from the expected ones, so a question that still reached a
        // double would show in its result as well as in the recorded lists.
        boxen.answer(vbYes);
        eingaben.answer(QStringLiteral("Name"));
        ordner.answer(QStringLiteral("/tmp"));
        beginShutdown();
        for (const Fall& f : faelle) EXPECT_EQ(MsgBox(QStringLiteral("Frage"), f.stil), f.antwort) << f.stil;
        EXPECT_TRUE(boxen.shown.isEmpty());
        EXPECT_EQ(InputBox(QStringLiteral("Name?"), QStringLiteral("Titel"), QStringLiteral("Vorgabe")), QString());
        EXPECT_EQ(FolderDialog(nullptr, QStringLiteral("Ordner")), std::nullopt);
        EXPECT_TRUE(eingaben.asked.isEmpty());
        EXPECT_TRUE(ordner.asked.isEmpty());
    });
}

TEST_F(ShutdownTest, AQuestionOnScreenClosesWithTheSafeAnswer) {
    testhilfen::in_eigenem_Prozess([] {
        QtMessageBoxes dienst;
        MessageBoxService* vorher = messageBoxService();
        // The service is a local object, so the former one has to be put back before this block
        // ends.
        setMessageBoxService(&dienst);
        bool gezeigt = false;
        // The callback does not close the box itself; only beginShutdown() can make MsgBox return
        // here.
        testhilfen::am_modalen_Dialog([&](QWidget*) {
            gezeigt = true;
            beginShutdown();
        });
        // Yes is preselected; the end of the session answers No.
        EXPECT_EQ(MsgBox(QStringLiteral("Wollen sie?"), vbYesNo | vbQuestion), vbNo);
        setMessageBoxService(vorher);
        EXPECT_TRUE(gezeigt);
    });
}

TEST_F(ShutdownTest, RunningWaitsEndAndLaterOnesReturnAtOnce) {
    testhilfen::in_eigenem_Prozess([] {
        QWidget fenster;
        fenster.show();
        DialogWait warten(&fenster);
        // A zero timer fires only once an event loop runs, so the shutdown begins while exec() is
        // already waiting.
        QTimer::singleShot(0, [] { beginShutdown(); });
        EXPECT_EQ(warten.exec(), DialogWait::Outcome::Shutdown);
        // Nothing is left to end this second wait, so exec() has to notice the shutdown on entry.
        DialogWait spaeter(&fenster);
        EXPECT_EQ(spaeter.exec(), DialogWait::Outcome::Shutdown);
    });
}

TEST_F(ShutdownTest, ALogoutIsHeardBeforeTheEventLoopRunsAgain) {
    testhilfen::in_eigenem_Prozess([] {
        int gerufen = 0;
        rt::TerminationWatch watch([&gerufen] {
            ++gerufen;
            beginShutdown();
        });
        ScriptedMessageBoxes boxen;
        EXPECT_FALSE(shuttingDown());
        // raise() returns only after the signal handler has run, so the next check needs no
        // waiting.
        std::raise(SIGTERM);
        // Work that keeps the thread busy asks between its steps and hears it at once.
        EXPECT_TRUE(shuttingDown());
        EXPECT_EQ(MsgBox(QStringLiteral("Weiter?"), vbYesNo), vbNo);
        EXPECT_TRUE(boxen.shown.isEmpty());
        // The callback has not run yet, so the answer No came from the pending signal and not from
        // the beginShutdown() in the callback.
        EXPECT_EQ(gerufen, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(gerufen, 1);
    });
}
