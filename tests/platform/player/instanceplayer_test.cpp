// The meaning of the window messages, shared by every player back end, through the fake player.
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/manualclock.h"

#include <gtest/gtest.h>

using namespace player;

namespace {

// Song time runs on the manual clock, so a position after an advance can be compared exactly, with
// no tolerance for real time passing.
class Messages : public ::testing::Test {
protected:
    // The body runs after the members are built, so the address of the clock is valid here. The
    // destructor's body takes the clock back before the members go, so no pointer to a dead clock
    // stays behind.
    Messages() { rt::setClock(&clock); }
    ~Messages() override { rt::setClock(nullptr); }

    // The length goes in before the start, so the song has its end from the first moment. A failed
    // start is reported but does not end the test; callers that need the window check the handle
    // for 0 themselves.
    WindowHandle startSong(const QString& className, const QString& file, int seconds) {
        fake.setLength(file, seconds);
        EXPECT_TRUE(
            fake.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/CLASS=\"%1\" \"%2\"").arg(className, file)));
        return fake.findWindow(className);
    }
    // lParam chooses the request and wParam is its argument. For UserPosition, wParam 0 asks for
    // the position in milliseconds and 1 for the length in seconds: a 10 s song after 3 s answers
    // 3000 and 10.
    std::int64_t user(WindowHandle w, std::int64_t wParam, std::int64_t lParam) {
        return fake.sendMessage(w, WM_USER, wParam, lParam);
    }
    // The answers are 1 for playing, 3 for paused and 0 for stopped, without a song or without a
    // window.
    std::int64_t state(WindowHandle w) { return user(w, 0, UserState); }
    std::int64_t position(WindowHandle w) { return user(w, 0, UserPosition); }
    void command(WindowHandle w, std::int64_t number) { fake.sendMessage(w, WM_COMMAND, number, 0); }
    // A stopped song does not pause; play starts it again from its beginning.
    void expectRestartFromStop(WindowHandle w) {
        command(w, CommandPause);
        EXPECT_EQ(state(w), 0);
        command(w, CommandPlay);
        EXPECT_EQ(state(w), 1);
        // Exactly 1000 after 1000 ms shows the restart came from 0: a song that had gone on from
        // an earlier place would stand further along.
        clock.advanceMs(1000);
        EXPECT_EQ(position(w), 1000);
    }

    // Declared before the player, so it is destroyed after it.
    rt::ManualClock clock;
    FakePlayer fake;
};

} // namespace

TEST_F(Messages, StatePositionAndLengthFollowTheSong) {
    const WindowHandle w = startSong(QStringLiteral("Soravel"), QStringLiteral("/m/a.mp3"), 10);
    ASSERT_NE(w, 0);
    EXPECT_EQ(state(w), 1);
    EXPECT_EQ(user(w, 1, UserPosition), 10);
    clock.advanceMs(3000);
    EXPECT_EQ(position(w), 3000);

    command(w, CommandPause);
    EXPECT_EQ(state(w), 3);
    // Time spent paused does not count: the position stays at 3000 although the clock moves on.
    clock.advanceMs(2000);
    EXPECT_EQ(position(w), 3000);
    // Pause is a toggle; the second one lets the song go on from 3000.
    command(w, CommandPause);
    EXPECT_EQ(state(w), 1);

    // At its end the song stays loaded and counts as stopped; play starts it again.
    clock.advanceMs(8000);
    // 3000 + 8000 would be 11000, past the 10000 ms of the song, so the position is held at the
    // length.
    EXPECT_EQ(state(w), 0);
    EXPECT_EQ(position(w), 10000);
    expectRestartFromStop(w);
}

TEST_F(Messages, StopHoldsTheSongAtItsBeginningUntilPlay) {
    const WindowHandle w = startSong(QStringLiteral("Soravel"), QStringLiteral("/m/a.mp3"), 100);
    clock.advanceMs(20000);
    command(w, CommandStop);
    EXPECT_EQ(state(w), 0);
    // Stop has put the position from 20000 back to 0, and the time passing afterwards must not
    // move it.
    clock.advanceMs(5000);
    EXPECT_EQ(position(w), 0);
    expectRestartFromStop(w);
    // Play while playing changes nothing.
    command(w, CommandPlay);
    // Still the 1000 reached in the restart check; a play that started the song over would give 0.
    EXPECT_EQ(position(w), 1000);
}

// An instance that does not answer in time is as it last answered, for queries and commands
// alike; only its own answer ends the song.
TEST_F(Messages, AnInstanceThatDoesNotAnswerIsAsItLastAnswered) {
    const WindowHandle w = startSong(QStringLiteral("Soravel"), QStringLiteral("/m/a.mp3"), 10);
    clock.advanceMs(3000);
    EXPECT_EQ(position(w), 3000);
    // A negative value keeps the instance silent until silence is set back to 0.
    fake.silence(w, -1);
    // The song itself plays on to 5000 meanwhile, but the queries below still give the 3000 of the
    // last answer.
    clock.advanceMs(2000);
    EXPECT_EQ(state(w), 1);
    EXPECT_EQ(position(w), 3000);
    EXPECT_EQ(user(w, 1, UserPosition), 10);
    command(w, CommandPause);
    fake.silence(w, 0);
    // The pause sent during the silence took effect all the same: once the instance answers again
    // it is paused at 3000 + 2000 = 5000.
    EXPECT_EQ(state(w), 3);
    EXPECT_EQ(position(w), 5000);

    command(w, CommandPlay);
    fake.silence(w, -1);
    // From 5000 this runs past the end at 10000. The state stays 1 until the instance itself can
    // say that the song is over.
    clock.advanceMs(9000);
    EXPECT_EQ(state(w), 1);
    fake.silence(w, 0);
    EXPECT_EQ(state(w), 0);
    EXPECT_EQ(position(w), 10000);
}

TEST_F(Messages, SkipsAndJumps) {
    const WindowHandle w = startSong(QStringLiteral("Soravel"), QStringLiteral("/m/a.mp3"), 100);
    clock.advanceMs(20000);
    command(w, CommandForward5s);
    EXPECT_EQ(position(w), 25000);
    command(w, CommandBack5s);
    EXPECT_EQ(position(w), 20000);
    // A jump names an absolute position in milliseconds, while the two skips move from the current
    // one.
    user(w, 60000, UserJump);
    EXPECT_EQ(position(w), 60000);
    user(w, 2000, UserJump);
    command(w, CommandBack5s);
    // 2000 less 5000 would be negative, so the skip back stops at 0.
    EXPECT_EQ(position(w), 0);
    // A jump beyond the end ends the song.
    user(w, 500000, UserJump);
    EXPECT_EQ(state(w), 0);
}

TEST_F(Messages, AnInstanceWithoutSong) {
    ASSERT_TRUE(fake.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/NEW /CLASS=\"SoravelWA1\"")));
    const WindowHandle w = fake.findWindow(QStringLiteral("SoravelWA1"));
    ASSERT_NE(w, 0);
    EXPECT_EQ(state(w), 0);
    // -1 tells an instance without a song from a stopped song, which stands at 0. Play and a jump
    // must leave it at -1.
    EXPECT_EQ(position(w), -1);
    EXPECT_EQ(user(w, 1, UserPosition), 0);
    command(w, CommandPlay);
    user(w, 5000, UserJump);
    EXPECT_EQ(state(w), 0);
    EXPECT_EQ(position(w), -1);
}

TEST_F(Messages, VolumeIsClampedAndCarriedToTheNextInstanceOfTheClass) {
    const WindowHandle w = startSong(QStringLiteral("SoravelWA1"), QStringLiteral("/m/a.mp3"), 100);
    EXPECT_EQ(fake.volume(w), 100);
    // The message carries 0 to 255 and the player holds percent: 51 * 100 / 255 is 20, and 128
    // gives 50. Values outside the range are clamped first. 128 has to stay the last case, since
    // the next instance is expected to take over its 50.
    const std::pair<std::int64_t, int> cases[] = {{300, 100}, {-5, 0}, {255, 100}, {51, 20}, {128, 50}};
    for (const auto& [sent, percent] : cases) {
        user(w, sent, UserVolume);
        EXPECT_EQ(fake.volume(w), percent) << sent;
    }
    fake.sendMessage(w, WM_CLOSE, 0, 0);
    const WindowHandle again = startSong(QStringLiteral("SoravelWA1"), QStringLiteral("/m/b.mp3"), 100);
    EXPECT_EQ(fake.volume(again), 50);
    // The volume is remembered per class, so another class starts at 100.
    const WindowHandle other = startSong(QStringLiteral("SoravelWA2"), QStringLiteral("/m/c.mp3"), 100);
    EXPECT_EQ(fake.volume(other), 100);
}

TEST_F(Messages, WindowsAreFoundByTheirExactClassAndNeverReused) {
    const WindowHandle dj = startSong(QStringLiteral("SoravelWA1"), QStringLiteral("/m/a.mp3"), 100);
    // Both names are beginnings of the running class "SoravelWA1"; a search by prefix would find
    // it wrongly.
    EXPECT_EQ(fake.findWindow(QStringLiteral("Soravel")), 0);
    EXPECT_EQ(fake.findWindow(QStringLiteral("SoravelWA")), 0);
    const WindowHandle main = startSong(QStringLiteral("Soravel"), QStringLiteral("/m/b.mp3"), 100);
    EXPECT_NE(main, dj);
    EXPECT_EQ(fake.findWindow(QStringLiteral("SoravelWA1")), dj);

    fake.sendMessage(main, WM_CLOSE, 0, 0);
    EXPECT_FALSE(fake.isWindow(main));
    EXPECT_EQ(fake.findWindow(QStringLiteral("Soravel")), 0);
    // The handle of a closed window answers 0 to queries, and so does the handle 0. The position
    // is 0 here, not the -1 of an open instance without a song.
    EXPECT_EQ(state(main), 0);
    EXPECT_EQ(position(main), 0);
    EXPECT_EQ(state(0), 0);

    const WindowHandle next = startSong(QStringLiteral("Soravel"), QStringLiteral("/m/b.mp3"), 100);
    // A handle kept from the closed window must not reach its successor of the same class.
    EXPECT_NE(next, main);
    EXPECT_NE(next, dj);

    // A player the user closed is gone.
    fake.endInstance(dj);
    EXPECT_EQ(fake.findWindow(QStringLiteral("SoravelWA1")), 0);
    EXPECT_EQ(position(dj), 0);
}

TEST_F(Messages, AStartWithoutNewHandsTheFileToTheRunningInstance) {
    const WindowHandle w = startSong(QStringLiteral("Soravel"), QStringLiteral("/m/a.mp3"), 100);
    clock.advanceMs(30000);
    command(w, CommandStop);
    EXPECT_EQ(startSong(QStringLiteral("Soravel"), QStringLiteral("/m/b.mp3"), 100), w);
    EXPECT_EQ(fake.file(w), QStringLiteral("/m/b.mp3"));
    // The stop given to the old song does not carry over: the new file plays at once from its
    // beginning, and the launch count stays at 1.
    EXPECT_EQ(state(w), 1);
    EXPECT_EQ(position(w), 0);
    EXPECT_EQ(fake.launches, 1);

    // "/NEW" replaces the instance of the class.
    ASSERT_TRUE(fake.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/NEW /CLASS=\"Soravel\" \"/m/c.mp3\"")));
    const WindowHandle neu = fake.findWindow(QStringLiteral("Soravel"));
    EXPECT_NE(neu, w);
    EXPECT_FALSE(fake.isWindow(w));
    EXPECT_EQ(fake.file(neu), QStringLiteral("/m/c.mp3"));
}

TEST_F(Messages, AProgramThatCannotRunStartsNothing) {
    fake.startFails = true;
    EXPECT_FALSE(fake.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/CLASS=\"Soravel\" \"/m/a.mp3\"")));
    EXPECT_EQ(fake.findWindow(QStringLiteral("Soravel")), 0);
    // The failed attempt is still recorded, with its arguments as given. ASSERT, because the next
    // line reads the first entry.
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_EQ(fake.starts[0].arguments, QStringLiteral("/CLASS=\"Soravel\" \"/m/a.mp3\""));
}
