// Runs of queries: the state, position and length queries of a run share one answer of the
// player, and nothing else ever finds an answer from before it.
#include "platform/player/instanceplayer.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/manualclock.h"

#include <gtest/gtest.h>

#include <functional>

using namespace player;

namespace {

// An instance that plays nothing by itself: its status is what the commands made of it, and it
// counts how often it was asked.
class CountedInstance final : public Instance {
public:
    // The status is in seconds, the messages are not all: 12.0 is answered as position 12000 and
    // 200.0 as length 200.
    explicit CountedInstance(int& asked) : asked_(asked) {
        s_.idle = false;
        s_.position = 12.0;
        s_.duration = 200.0;
    }
    bool alive() override { return alive_; }
    Start started(bool) override { return Start::Ready; }
    // The one place that counts. The counter belongs to the player, so the asks of all its
    // instances add up.
    std::optional<Status> status() override {
        ++asked_;
        return s_;
    }
    // Leaves the new song paused at 0, so it plays only after a separate setPause(false).
    void loadFile(const QString&) override {
        s_.idle = false;
        s_.paused = true;
        s_.position = 0.0;
    }
    void setPause(bool paused) override { s_.paused = paused; }
    // Nothing is clamped and no time passes, so the results are plain sums: from 12 s, a skip of 5
    // s gives 17 or 7.
    void seek(double seconds, bool relative) override { s_.position = relative ? *s_.position + seconds : seconds; }
    void setVolume(int) override {}
    void quit(int) override { alive_ = false; }
    void askToQuit() override { alive_ = false; }

private:
    int& asked_;
    Status s_;
    bool alive_ = true;
};

// Makes itself the current player for as long as it lives and then puts the previous one back, so
// tests do not affect each other.
class CountingPlayer final : public InstancePlayer {
public:
    CountingPlayer() : previous_(setPlayer(this)) {}
    ~CountingPlayer() override {
        // The instances refer to the member asked, so they are closed here, before the base
        // class's destructor, when that member would be gone.
        closeAll();
        setPlayer(previous_);
    }
    int asked = 0;

protected:
    // No process is started; the arguments are ignored and each launch gives a fresh instance at
    // 12 s.
    std::unique_ptr<Instance> launch(const QString&, const QString&, WindowHandle, const QString&,
                                     std::optional<int>) override {
        return std::make_unique<CountedInstance>(asked);
    }

private:
    Player* previous_;
};

class QueryRuns : public ::testing::Test {
protected:
    QueryRuns() { rt::setClock(&clock); }
    ~QueryRuns() override { rt::setClock(nullptr); }

    WindowHandle start(const QString& className) {
        EXPECT_TRUE(
            p.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/CLASS=\"%1\" \"/m/a.mp3\"").arg(className)));
        return p.findWindow(className);
    }
    std::int64_t state(WindowHandle w) { return p.sendMessage(w, WM_USER, 0, UserState); }
    std::int64_t position(WindowHandle w) { return p.sendMessage(w, WM_USER, 0, UserPosition); }
    std::int64_t length(WindowHandle w) { return p.sendMessage(w, WM_USER, 1, UserPosition); }
    // How often the instances were asked during the step.
    int asks(const std::function<void()>& step) {
        // Works with the difference, so asks made earlier, such as during a start, do not matter.
        const int before = p.asked;
        step();
        return p.asked - before;
    }

    rt::ManualClock clock;
    CountingPlayer p;
};

} // namespace

TEST_F(QueryRuns, QueriesOfARunShareOneAnswerPerWindow) {
    const WindowHandle w = start(QStringLiteral("Soravel"));
    const WindowHandle dj = start(QStringLiteral("SoravelWA1"));
    // Five queries, four to one window and one to the other. The last returns to the first window
    // after the second was asked, so an answer kept for just the latest window would show up as a
    // third ask.
    const auto tick = [&] {
        EXPECT_EQ(state(w), 1);
        EXPECT_EQ(position(w), 12000);
        EXPECT_EQ(length(w), 200);
        EXPECT_EQ(state(dj), 1);
        EXPECT_EQ(position(w), 12000);
    };
    // Outside a run every query asks.
    EXPECT_EQ(asks(tick), 5);
    {
        const QueryScope run;
        // The first tick costs 2 asks, one for each window, and the next one none.
        EXPECT_EQ(asks(tick), 2);
        EXPECT_EQ(asks(tick), 0);
        // A window found or looked at changes nothing.
        EXPECT_EQ(asks([&] {
                      EXPECT_EQ(p.findWindow(QStringLiteral("Soravel")), w);
                      EXPECT_TRUE(p.isWindow(dj));
                      tick();
                  }),
                  0);
        // Another moment of the clock is asked anew.
        clock.advanceMs(1);
        // The answers of both windows are dropped when the clock moves, even by 1 ms.
        EXPECT_EQ(asks(tick), 2);
        // A run inside the run starts afresh, and so does the outer run after it.
        {
            const QueryScope inner;
            EXPECT_EQ(asks(tick), 2);
        }
        // The answers from before the inner run are not taken up again, although the clock stands
        // still; the outer run asks once more for each window and then shares again.
        EXPECT_EQ(asks(tick), 2);
        EXPECT_EQ(asks(tick), 0);
    }
    EXPECT_EQ(asks(tick), 5);
}

TEST_F(QueryRuns, AnythingElseSentOrStartedMakesTheNextQueryAsk) {
    const WindowHandle w = start(QStringLiteral("Soravel"));
    const WindowHandle dj = start(QStringLiteral("SoravelWA1"));
    // One thing to send between two pairs of queries, with the state and position expected
    // afterwards.
    struct Case {
        const char* name;
        std::function<void()> send;
        std::int64_t state;    // the answers of the query after it
        std::int64_t position; // ms
    };
    // The number is captured by value because it is a parameter of the outer lambda and is gone by
    // the time the returned one is called.
    const auto command = [&](std::int64_t number) { return [&, number] { p.sendMessage(w, WM_COMMAND, number, 0); }; };
    // Some cases leave the status of the window as it was, such as the volume, the unknown message
    // and the one to the other window. They still have to make the next query ask, because any
    // message ends the shared answer.
    const Case cases[] = {
        {"pause", command(CommandPause), 3, 12000},
        {"stop", command(CommandStop), 0, 0},
        {"forward", command(CommandForward5s), 1, 17000},
        {"back", command(CommandBack5s), 1, 7000},
        {"jump", [&] { p.sendMessage(w, WM_USER, 30000, UserJump); }, 1, 30000},
        {"volume", [&] { p.sendMessage(w, WM_USER, 128, UserVolume); }, 1, 12000},
        {"unknown message", [&] { p.sendMessage(w, WM_USER, 0, 999); }, 1, 12000},
        {"message to another window", [&] { p.sendMessage(dj, WM_COMMAND, CommandPause, 0); }, 1, 12000},
        {"start in the running instance",
         [&] { p.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/CLASS=\"Soravel\" \"/m/b.mp3\"")); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to playing at 12 s, outside any run.
        p.sendMessage(w, WM_COMMAND, CommandPlay, 0);
        // Play comes first because the case before may have left the song paused or stopped; the
        // jump then undoes any change of position.
        p.sendMessage(w, WM_USER, 12000, UserJump);
        const QueryScope run;
        // Fills the shared answer: two queries, one ask. Without this step the ask after the
        // message would prove nothing.
        EXPECT_EQ(asks([&] {
                      EXPECT_EQ(state(w), 1);
                      EXPECT_EQ(position(w), 12000);
                  }),
                  1);
        // Sent outside the counting, so asks made while handling the message itself are not
        // included.
        c.send();
        // One ask shows both things: the old answer was dropped, and the new one is shared by the
        // two queries.
        EXPECT_EQ(asks([&] {
                      EXPECT_EQ(state(w), c.state);
                      EXPECT_EQ(position(w), c.position);
                  }),
                  1);
    }
}

// The fake player, which the window tests check, sees the same messages with the same answers
// whether they come in a run or not.
TEST(QueryRun, TheFakePlayerSeesTheSameMessagesAndAnswers) {
    struct Seen {
        std::uint32_t message;
        std::int64_t wParam;
        std::int64_t lParam;
        std::int64_t answer;
        // Compares field by field, which the comparison of the two lists at the end relies on.
        bool operator==(const Seen&) const = default;
    };
    // Each pass has its own clock and player, so both begin from the same state and differ just in
    // the open run.
    const auto play = [](bool inRun) {
        rt::ManualClock clock;
        rt::setClock(&clock);
        QList<Seen> seen;
        {
            FakePlayer fake;
            fake.setLength(QStringLiteral("/m/a.mp3"), 10);
            // Optional, so that the run can be opened on a condition and still last to the end of
            // the block. Declared after the player, it ends before it.
            std::optional<QueryScope> run;
            if (inRun) run.emplace();
            fake.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/CLASS=\"Soravel\" \"/m/a.mp3\""));
            const WindowHandle w = fake.findWindow(QStringLiteral("Soravel"));
            const auto ask = [&] {
                fake.sendMessage(w, WM_USER, 0, UserState);
                fake.sendMessage(w, WM_USER, 0, UserPosition);
                fake.sendMessage(w, WM_USER, 1, UserPosition);
            };
            ask();
            clock.advanceMs(1500);
            ask();
            fake.sendMessage(w, WM_COMMAND, CommandPause, 0);
            ask();
            clock.advanceMs(700);
            ask();
            fake.sendMessage(w, WM_COMMAND, CommandPause, 0);
            ask();
            fake.sendMessage(w, WM_USER, 9000, UserJump);
            ask();
            // From 9000 this would reach 11000 in a song of 10000 ms.
            clock.advanceMs(2000); // past the end
            ask();
            fake.sendMessage(w, WM_COMMAND, CommandPlay, 0);
            ask();
            fake.sendMessage(w, WM_COMMAND, CommandForward5s, 0);
            ask();
            fake.sendMessage(w, WM_COMMAND, CommandStop, 0);
            ask();
            fake.sendMessage(w, WM_CLOSE, 0, 0);
            // Messages to the closed window are recorded too and belong to the comparison.
            ask();
            for (const FakePlayer::Message& m : fake.messages) seen.append({m.message, m.wParam, m.lParam, m.answer});
        }
        rt::setClock(nullptr);
        return seen;
    };
    const QList<Seen> outside = play(false);
    // Eleven rounds of 3 queries and 7 other messages make 40. The fixed number also keeps two
    // empty lists from passing as equal.
    EXPECT_EQ(outside.size(), 40);
    EXPECT_TRUE(outside == play(true));
}
