#include "app/dj/dj_titel_zustand.h"

#include "app/core/winamp_steuerung.h"
#include "app/core/windows_tools.h"
#include "app/dj/dj_modus_player.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/val.h"

#include <algorithm>

namespace WT = Windows_Tools;

DJ_Titel_Zustand::Layout DJ_Titel_Zustand::Layout_von(std::int32_t breite, std::int32_t hoehe,
                                                      std::int32_t regler_hoehe) {
    Layout l;
    l.Breite = std::max(0, breite - WT::Pixel_zu_Twips_X(2));
    l.Artist_Hoehe = std::max(0, rt::CLng((hoehe - WT::Pixel_zu_Twips_Y(3) - regler_hoehe) / 2.0));
    l.Titel_Oben = l.Artist_Hoehe;
    l.Titel_Hoehe = l.Artist_Hoehe;
    l.Regler_Oben = l.Titel_Oben + l.Titel_Hoehe;
    return l;
}

std::int32_t DJ_Titel_Zustand::Mindesthoehe(std::int32_t regler_hoehe, std::int32_t zeilen_hoehe) {
    return 2 * zeilen_hoehe + WT::Pixel_zu_Twips_Y(3) + regler_hoehe;
}

int DJ_Titel_Zustand::Schriftgroesse(std::int32_t breite, std::int32_t hoehe, const Messung& messen) {
    // Down from the largest size until the sample fits both ways. Stopping as soon as the width
    // fits would leave a wide display with a font far taller than its two lines, each cut to a
    // strip of its label.
    int groesse = 255;
    for (Muster m = messen(groesse); (m.Breite > breite || m.Hoehe > hoehe) && groesse > Kleinste_Schrift;
         m = messen(groesse))
        --groesse;
    return groesse;
}

DJ_Titel_Zustand::DJ_Titel_Zustand(DJ_Modus_Player& player, int i) : player_(player), i_(i) {}

void DJ_Titel_Zustand::MouseDown() {
    Scrolling_ = true;
    Klickzeit_ = rt::Now().seconds();
}

void DJ_Titel_Zustand::MouseUp(std::int32_t x, std::int32_t breite, std::int32_t maximum) {
    Scrolling_ = false;
    // Only a click within one second of the clock jumps; a slider without width has no share.
    if (rt::Now().seconds() - Klickzeit_ != 0 || breite <= 0) return;
    // The slider holds the mouse while the button is down, so the release may lie beside it:
    // left of it counts as the beginning, right of it as the end.
    const std::int16_t p =
        std::clamp<std::int16_t>(rt::CInt(static_cast<float>(x) / (static_cast<float>(breite) / 100.0F)), 0, 100);
    const std::int32_t t = rt::CLng(maximum / 100.0 * p);
    WinAmp_Steuerung::Winamp_springe_zu(player_.hWnd_WinAmp(i_), t * 1000);
}
