#include "app/dj/dj_titel_zustand.h"

#include "app/dj/dj_modus_player.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/manualclock.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using player::WindowHandle;
using Layout = DJ_Titel_Zustand::Layout;
using Muster = DJ_Titel_Zustand::Muster;

TEST(DJ_Titel_Layout_Test, TheLabelsShareTheHeightAboveTheSliderAndATinyWindowGivesZero) {
    // 15 twips to the pixel: 2 pixels are 30 twips across, 3 pixels 45 twips down.
    const struct {
        std::int32_t breite, hoehe, regler;
        Layout l;
    } fälle[] = {
        {4530, 1545, 300, {4500, 600, 600, 600, 1200}},
        {3000, 1200, 300, {2970, 428, 428, 428, 856}}, // 427.5 rounds to even
        {20, 100, 300, {0, 0, 0, 0, 0}},               // smaller than its borders and the slider
        {0, 0, 0, {0, 0, 0, 0, 0}},                    // minimised
    };
    for (const auto& f : fälle) {
        const Layout l = DJ_Titel_Zustand::Layout_von(f.breite, f.hoehe, f.regler);
        const std::vector<std::int32_t> ist{l.Breite, l.Artist_Hoehe, l.Titel_Oben, l.Titel_Hoehe, l.Regler_Oben};
        const std::vector<std::int32_t> soll{f.l.Breite, f.l.Artist_Hoehe, f.l.Titel_Oben, f.l.Titel_Hoehe,
                                             f.l.Regler_Oben};
        EXPECT_EQ(ist, soll) << f.breite << "x" << f.hoehe;
    }
    // The least height gives each label the height of a line.
    EXPECT_EQ(DJ_Titel_Zustand::Layout_von(4530, DJ_Titel_Zustand::Mindesthoehe(300, 210), 300).Artist_Hoehe, 210);
}

TEST(DJ_Titel_Layout_Test, TheFontShrinksUntilTheSampleFitsBothWaysButNotBelowSix) {
    // At size g the sample is 100 g twips wide and 20 g twips tall.
    std::vector<int> gemessen;
    const DJ_Titel_Zustand::Messung messen = [&gemessen](int g) {
        gemessen.push_back(g);
        return Muster{100 * g, 20 * g};
    };
    const struct {
        std::int32_t breite, hoehe;
        int groesse;
    } fälle[] = {
        {5000, 2000, 50},      // the height fits first: on until the width fits too
        {15000, 2000, 100},    // the width fits first: on until the height fits too
        {100000, 100000, 255}, // fits at once
        {10, 10, 6},           // never smaller than 6
        {0, 0, 6},             //
    };
    for (const auto& f : fälle) {
        gemessen.clear();
        EXPECT_EQ(DJ_Titel_Zustand::Schriftgroesse(f.breite, f.hoehe, messen), f.groesse) << f.breite;
        ASSERT_FALSE(gemessen.empty());
        EXPECT_EQ(gemessen.front(), 255);
        EXPECT_EQ(gemessen.back(), f.groesse);
    }
}

class DJ_Titel_Zustand_Test : public ::testing::Test {
protected:
    void SetUp() override {
        player.setze_hWnd_WinAmp(1, 0x101);
        player.setze_hWnd_WinAmp(2, 0x202);
    }
    void TearDown() override { rt::setClock(nullptr); }

    // The jumps sent, as (window, milliseconds).
    std::vector<std::pair<WindowHandle, std::int64_t>> sprünge() const {
        std::vector<std::pair<WindowHandle, std::int64_t>> r;
        for (const auto& m : fake.messages)
            if (m.message == player::WM_USER && m.lParam == player::UserJump) r.emplace_back(m.window, m.wParam);
        return r;
    }

    player::FakePlayer fake;
    DJ_Modus_Player player;
};

TEST_F(DJ_Titel_Zustand_Test, AClickWithinOneClockSecondJumpsToTheShareLeftOfThePointer) {
    const struct {
        int i;               // the display and its player
        std::int64_t druck;  // ms into the minute when the button goes down
        std::int64_t halten; // ms until it goes up
        std::int32_t x, breite, maximum;
        std::int64_t sprung; // ms; -1: no jump
    } fälle[] = {
        {1, 100, 300, 100, 200, 200, 100000}, // the middle of a 200 s song: p = 50, t = 100
        {2, 100, 300, 100, 200, 200, 100000}, // display 2 moves player 2
        {1, 100, 300, 50, 300, 250, 42000},   // p = 16.7 → 17, t = 42.5 → 42
        {1, 100, 300, 0, 200, 200, 0},        // the left end
        {1, 100, 899, 100, 200, 200, 100000}, // up at 0.999 of the same second
        {1, 59900, 200, 100, 200, 200, -1},   // down at 59.9, up at 0.1 of the next minute
        {1, 100, 1000, 100, 200, 200, -1},    // a longer press
        {1, 100, 300, 100, 0, 200, -1},       // a slider without width
        {1, 100, 300, 300, 200, 200, 200000}, // up right of the slider: its end
        {1, 100, 300, -40, 200, 200, 0},      // up left of it: the beginning
    };
    for (const auto& f : fälle) {
        rt::ManualClock uhr(rt::DateTime::fromSeconds(3600));
        rt::setClock(&uhr);
        fake.messages.clear();
        DJ_Titel_Zustand t(player, f.i);
        uhr.advanceMs(f.druck);
        t.MouseDown();
        EXPECT_TRUE(t.Winamp_Scrolling());
        uhr.advanceMs(f.halten);
        t.MouseUp(f.x, f.breite, f.maximum);
        EXPECT_FALSE(t.Winamp_Scrolling());
        using Sprünge = std::vector<std::pair<WindowHandle, std::int64_t>>;
        const Sprünge soll = f.sprung < 0 ? Sprünge{} : Sprünge{{player.hWnd_WinAmp(f.i), f.sprung}};
        EXPECT_EQ(sprünge(), soll) << f.i << " " << f.druck << " " << f.halten << " " << f.x << " " << f.breite;
        rt::setClock(nullptr);
    }
}

} // namespace
