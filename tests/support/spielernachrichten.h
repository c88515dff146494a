#pragma once

#include "platform/player/fakeplayer.h"

#include <cstdint>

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

} // namespace testhilfen
