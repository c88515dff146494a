#pragma once

#include "app/core/einstellungen.h"
#include "app/core/winamp_steuerung.h"
#include "tests/support/echter_player.h"
#include "tests/support/kindprozesse.h"

namespace dj_test {

// mpv as the player, silent, while this lives, with the program's folder set to the player's;
// with a delay, behind a script that starts it that much later (see Echter_Player). Nothing when
// mpv is not installed (da() is false).
class Mpv {
public:
    explicit Mpv(int verzoegerung_ms = 0) : echt_(verzoegerung_ms) {
        if (echt_.da()) Einstellungen::WinAmp_Verzeichnis = echt_.Ordner();
    }

    bool da() const { return echt_.da(); }

private:
    testhilfen::Echter_Player echt_;
};

// Waits until the real player's state is the one expected.
inline bool wartet_auf(player::WindowHandle w, std::int32_t zustand) {
    return testhilfen::warte_bis([&] { return WinAmp_Steuerung::Winamp_Status(w) == zustand; });
}

// Waits until no player process of the program is left: the DJ modes end theirs in the
// background, and every call to the player lets go of those that have ended.
inline bool keine_Player_mehr() {
    return testhilfen::warte_bis([] {
        player::player().isWindow(0);
        return testhilfen::Kindprozesse("mpv").empty();
    });
}

// Waits until the real player has come up with its song: its length is known.
inline bool ist_da(player::WindowHandle w) {
    return testhilfen::warte_bis([&] { return WinAmp_Steuerung::Winamp_Laenge(w) > 0; });
}

} // namespace dj_test
