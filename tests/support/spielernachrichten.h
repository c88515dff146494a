#pragma once

#include "tests/support/doubles/fakeplayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// What the fake player was sent, counted the way the tests of playing ask it.
namespace testhilfen {

// How often the command was sent: to the window, or to any window when it is 0.
inline int Kommandos(const player::FakePlayer& fake, std::int64_t kommando, player::WindowHandle fenster = 0) {
    int n = 0;
    for (const auto& m : fake.messages)
        if ((fenster == 0 || m.window == fenster) && m.message == player::WM_COMMAND && m.wParam == kommando) ++n;
    return n;
}

// The last volume sent to the window; -1 when none was sent.
inline std::int64_t letzte_Lautstaerke(const player::FakePlayer& fake, player::WindowHandle fenster) {
    std::int64_t v = -1;
    for (const auto& m : fake.messages)
        if (m.window == fenster && m.message == player::WM_USER && m.lParam == player::UserVolume) v = m.wParam;
    return v;
}

// A message the fake player is expected to have been sent.
struct Nachricht {
    player::WindowHandle fenster;
    std::uint32_t message;
    std::int64_t wParam;
    std::int64_t lParam;
};

// The fake player was sent exactly these messages, in this order.
inline void Nachrichten_sind(const player::FakePlayer& fake, const std::vector<Nachricht>& erwartet) {
    ASSERT_EQ(fake.messages.size(), static_cast<qsizetype>(erwartet.size()));
    for (std::size_t k = 0; k < erwartet.size(); ++k) {
        const auto& m = fake.messages[static_cast<qsizetype>(k)];
        EXPECT_EQ(m.window, erwartet[k].fenster) << k;
        EXPECT_EQ(m.message, erwartet[k].message) << k;
        EXPECT_EQ(m.wParam, erwartet[k].wParam) << k;
        EXPECT_EQ(m.lParam, erwartet[k].lParam) << k;
    }
}

} // namespace testhilfen
