/*
 * Checks the state behind the remote control's buttons and slider without any window: mouse
 * presses and releases go in, and each Tick answers with the seek commands to send and the
 * slider's new maximum and value. Time comes from a manual clock, which decides whether a release
 * counts as a click. The last test covers the guard that keeps ticks from nesting.
 */
#include "app/mainwindow/fernsteuerung_zustand.h"

#include "platform/player/player.h"
#include "tests/support/doubles/manualclock.h"

#include <gtest/gtest.h>

namespace {

using Kommandos = std::vector<std::int32_t>;
constexpr auto Zurueck = static_cast<std::int32_t>(player::CommandBack5s);
constexpr auto Vor = static_cast<std::int32_t>(player::CommandForward5s);

// The clock is hooked up for each test and unhooked before the member uhr dies.
class Fernsteuerung_Zustand_Test : public ::testing::Test {
protected:
    void SetUp() override { rt::setClock(&uhr); }
    void TearDown() override { rt::setClock(nullptr); }
    // Begins on a full second (36000 s is 10:00:00), so advances in milliseconds show directly
    // where a clock second ends.
    rt::ManualClock uhr{rt::DateTime::fromSeconds(46000LL * 86400 + 36000)};
    Fernsteuerung_Zustand z;
};

} // namespace

TEST_F(Fernsteuerung_Zustand_Test, HeldButtonsSeekAtEveryTickAndAreNoClick) {
    EXPECT_TRUE(z.Tick(1000, 100).Kommandos.empty());
    z.zurueck_MouseDown();
    EXPECT_EQ(z.Tick(1000, 100).Kommandos, Kommandos{Zurueck});
    uhr.advanceMs(500);
    z.vor_MouseDown();
    // Both held: back first, then forward.
    EXPECT_EQ(z.Tick(1000, 100).Kommandos, (Kommandos{Zurueck, Vor}));
    uhr.advanceMs(1500);
    // Pressed at 0 ms and released at 2000 ms, so it is no click; the forward button, still held,
    // goes on seeking alone.
    EXPECT_FALSE(z.zurueck_MouseUp());
    EXPECT_EQ(z.Tick(1000, 100).Kommandos, Kommandos{Vor});
    EXPECT_FALSE(z.vor_MouseUp());
    EXPECT_TRUE(z.Tick(1000, 100).Kommandos.empty());
    // Holding seeks even without a song length.
    z.vor_MouseDown();
    EXPECT_EQ(z.Tick(-1, 0).Kommandos, Kommandos{Vor});
}

TEST_F(Fernsteuerung_Zustand_Test, AClickIsAPressAndReleaseWithinOneClockSecond) {
    // What counts is the clock's second, not the time held: 999 ms from a full second is a click,
    // while 200 ms begun at 900 ms crosses into the next second and is none.
    const struct {
        std::int64_t vorher_ms, gehalten_ms;
        bool klick;
    } faelle[] = {{0, 0, true}, {0, 999, true}, {0, 1000, false}, {900, 50, true}, {900, 200, false}};
    for (const auto& f : faelle) {
        rt::ManualClock eigene(rt::DateTime::fromSeconds(46000LL * 86400 + 36000));
        rt::setClock(&eigene);
        eigene.advanceMs(f.vorher_ms);
        z.zurueck_MouseDown();
        z.vor_MouseDown();
        z.Position_MouseDown();
        eigene.advanceMs(f.gehalten_ms);
        EXPECT_EQ(z.zurueck_MouseUp(), f.klick) << f.vorher_ms << "+" << f.gehalten_ms;
        EXPECT_EQ(z.vor_MouseUp(), f.klick) << f.vorher_ms << "+" << f.gehalten_ms;
        EXPECT_EQ(z.Position_MouseUp(50, 200, 300).has_value(), f.klick) << f.vorher_ms << "+" << f.gehalten_ms;
        // A release ends the hold whether or not it was a click.
        EXPECT_FALSE(z.zurueck_gehalten() || z.vor_gehalten() || z.Position_gehalten());
        // eigene dies at the end of this round, so the global must point at the longer-lived clock
        // again.
        rt::setClock(&uhr);
    }
}

TEST_F(Fernsteuerung_Zustand_Test, ThePressedSliderKeepsItsPlaceWhileTicksRun) {
    // A held slider gets neither maximum nor value, so a tick cannot pull it from under the mouse.
    // With length 0 the maximum is 1.
    const struct {
        bool gedrueckt;
        std::int32_t position_ms, laenge_s;
        std::optional<int> maximum, wert;
    } faelle[] = {
        {false, 61400, 180, 180, 61}, {false, 2500, 180, 180, 2}, // halves to even
        {false, 3500, 180, 180, 4},   {false, -1, 0, 1, {}},      // no song: the maximum only
        {true, 61400, 180, {}, {}},   {true, -1, 0, 1, {}},
    };
    for (const auto& f : faelle) {
        if (f.gedrueckt) z.Position_MouseDown();
        const Fernsteuerung_Zustand::Takt t = z.Tick(f.position_ms, f.laenge_s);
        EXPECT_EQ(t.Maximum, f.maximum) << f.gedrueckt << " " << f.position_ms;
        EXPECT_EQ(t.Wert, f.wert) << f.gedrueckt << " " << f.position_ms;
        EXPECT_TRUE(t.Kommandos.empty());
        // Lets go so that the next case begins unpressed; the result does not matter here.
        if (f.gedrueckt) z.Position_MouseUp(0, 100, 1);
    }

    // Released after a drag over ticks: no jump, and the slider follows the player again.
    z.Position_MouseDown();
    uhr.advanceMs(3000);
    EXPECT_FALSE(z.Tick(5000, 180).Wert);
    EXPECT_EQ(z.Position_MouseUp(100, 200, 180), std::nullopt);
    EXPECT_EQ(z.Tick(5000, 180).Wert, 5);
    // A click jumps to its share of the slider's width.
    z.Position_MouseDown();
    // 50 of 200 pixels is a quarter, and a quarter of 180 seconds is 45.
    EXPECT_EQ(z.Position_MouseUp(50, 200, 180), 45);
}

TEST_F(Fernsteuerung_Zustand_Test, ATickInsideARunningTickDoesNotBegin) {
    EXPECT_FALSE(z.Tick_laeuft());
    EXPECT_TRUE(z.Tick_beginnen());
    EXPECT_TRUE(z.Tick_laeuft());
    EXPECT_FALSE(z.Tick_beginnen());
    // One end is enough after two attempts: the refused begin left nothing to undo, so only a
    // caller whose Tick_beginnen returned true should call this.
    z.Tick_beenden();
    EXPECT_FALSE(z.Tick_laeuft());
    EXPECT_TRUE(z.Tick_beginnen());
}
