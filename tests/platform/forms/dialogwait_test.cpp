/*
 * Checks how a modal wait for a window begins, nests and ends. The tests post a step with a zero
 * timer and then call exec(), whose event loop runs the step, so the step acts while the wait is
 * in progress. Captured locals carry what it saw back to the expectations after exec() has
 * returned. The step has to be posted first, since exec() blocks until something ends the wait.
 */
#include "platform/forms/dialogwait.h"

#include "tests/support/modaler_dialog.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using forms::DialogWait;
using Outcome = DialogWait::Outcome;

namespace {

// Runs the step from inside the wait that is about to begin.
void waehrenddessen(std::function<void()> schritt) { QTimer::singleShot(0, std::move(schritt)); }

// Shown at once, so that isVisible() later tells a closed window from an open one.
struct Fenster : QWidget {
    Fenster() { show(); }
};

TEST(DialogWait, TheWindowsOwnButtonEndsTheWait) {
    Fenster fenster;
    DialogWait warten(&fenster);
    bool wartete = false;
    waehrenddessen([&] {
        wartete = warten.waiting();
        warten.finish();
    });
    EXPECT_EQ(warten.exec(), Outcome::Finished);
    EXPECT_TRUE(wartete);
    EXPECT_TRUE(warten.finished());
    EXPECT_FALSE(warten.waiting());
}

TEST(DialogWait, TheFrameCannotCloseTheWindowItEndsTheWaitByTheWindowsRule) {
    {
        Fenster fenster;
        // With Ignore the frame's close changes nothing and the wait goes on, so the step has to
        // finish it itself.
        DialogWait warten(&fenster, DialogWait::FrameClose::Ignore);
        bool sichtbar = false, wartet = false;
        waehrenddessen([&] {
            testhilfen::schliesse_durch_Rahmen(&fenster);
            sichtbar = fenster.isVisible();
            wartet = warten.waiting();
            warten.finish();
        });
        EXPECT_EQ(warten.exec(), Outcome::Finished);
        EXPECT_TRUE(sichtbar);
        EXPECT_TRUE(wartet);
    }
    {
        Fenster fenster;
        DialogWait warten(&fenster, DialogWait::FrameClose::Cancel);
        waehrenddessen([&] { testhilfen::schliesse_durch_Rahmen(&fenster); });
        EXPECT_EQ(warten.exec(), Outcome::Cancelled);
        EXPECT_FALSE(warten.finished());
        EXPECT_TRUE(fenster.isVisible()); // the dialog procedure unloads it
    }
    // After the wait the window closes by its frame again.
    Fenster fenster;
    testhilfen::schliesse_durch_Rahmen(&fenster);
    EXPECT_FALSE(fenster.isVisible());
}

TEST(DialogWait, TheProgramsOwnCloseEndsTheWait) {
    Fenster fenster;
    DialogWait warten(&fenster, DialogWait::FrameClose::Ignore);
    // Ignore covers only the frame: close() called by the program does hide the window and cancels
    // the wait.
    waehrenddessen([&] { fenster.close(); });
    EXPECT_EQ(warten.exec(), Outcome::Cancelled);
    EXPECT_FALSE(fenster.isVisible());
}

TEST(DialogWait, AWindowIsWaitedForOnceAndWaitsNest) {
    Fenster a, b;
    DialogWait warten_a(&a), noch_einmal_a(&a), warten_b(&b);
    // The starting values differ from the expected ones, so a step that never ran cannot pass.
    Outcome zweite = Outcome::Finished, innere = Outcome::Shutdown;
    bool a_fertig_vor_b = true;
    waehrenddessen([&] {
        zweite = noch_einmal_a.exec();
        // Posted before the inner exec(), which would otherwise have nothing to end it.
        waehrenddessen([&] { warten_b.finish(); });
        innere = warten_b.exec();
        a_fertig_vor_b = warten_a.finished();
        warten_a.finish();
    });
    EXPECT_EQ(warten_a.exec(), Outcome::Finished);
    EXPECT_EQ(zweite, Outcome::AlreadyWaiting);
    EXPECT_EQ(innere, Outcome::Finished);
    EXPECT_FALSE(a_fertig_vor_b);
    EXPECT_FALSE(warten_a.waiting());
}

TEST(DialogWait, TheEndOfTheProgramEndsEveryWait) {
    Fenster a, b, c;
    DialogWait warten_a(&a), warten_b(&b), warten_c(&c);
    Outcome innere = Outcome::Finished, spaete = Outcome::Finished;
    waehrenddessen([&] {
        // Runs inside the wait for b, two loops deep. exit() ends all running event loops of the
        // thread, so the waits for b and a both return.
        waehrenddessen([] { QCoreApplication::exit(0); });
        innere = warten_b.exec();
        spaete = warten_c.exec(); // begun while the program ends: returns at once
    });
    const Outcome aeussere = warten_a.exec();
    // The test goes on living: let the application's own loop start and end once, which
    // clears its "quitting" state.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    EXPECT_EQ(aeussere, Outcome::Shutdown);
    EXPECT_EQ(innere, Outcome::Shutdown);
    EXPECT_EQ(spaete, Outcome::Shutdown);
    EXPECT_FALSE(warten_a.waiting());
    // A wait ended by the shutdown can be started again and finishes normally.
    waehrenddessen([&] { warten_a.finish(); });
    EXPECT_EQ(warten_a.exec(), Outcome::Finished);
}

TEST(DialogWait, AWindowDestroyedMeanwhileEndsTheWait) {
    auto* fenster = new Fenster;
    // The wait belongs to the window and goes with it.
    auto* warten = new DialogWait(fenster);
    // Deleting the window now deletes the wait as well, while its exec() is still on the stack.
    // exec() therefore has to return without touching its own members, and warten must not be used
    // afterwards.
    warten->setParent(fenster);
    waehrenddessen([&] { delete fenster; });
    EXPECT_EQ(warten->exec(), Outcome::Cancelled);
}

} // namespace
