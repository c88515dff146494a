/*
 * Keeps the number of the one marked control and turns control numbers into ways of showing and
 * colours, without touching a window. After neu has said yes, loese hands out the old number and
 * markiere sets the new one, while Farbe_von supplies the colour for either.
 */
#include "app/mainwindow/markierung_zustand.h"

namespace {

constexpr Markierung_Zustand::Farbe Weiss = 0xFFFFFF;

// The lists, the input fields and the song's detail fields, which are white when unmarked.
bool weiss(std::int32_t n) {
    return n == Markierung_Zustand::Nr_Liste || n == 14 || (n >= 50 && n <= 53) || (n >= 64 && n <= 66) || n == 68 ||
           n == Markierung_Zustand::Nr_Liste2;
}

} // namespace

std::int32_t Markierung_Zustand::loese() {
    const std::int32_t alt = markiert_ > 0 ? markiert_ : 0;
    markiert_ = 0;
    return alt;
}

bool Markierung_Zustand::markiere(std::int32_t n, bool aktiv) {
    // After loese a false leaves nothing marked, so moving onto the window itself (0) only clears
    // the old mark.
    if (n < 1 || !aktiv) return false;
    markiert_ = n;
    return true;
}

Markierung_Zustand::Zeichen Markierung_Zustand::Zeichen_von(std::int32_t n) {
    switch (n) {
    case Nr_Zeit:
    case Nr_Modus: return Zeichen::Textfarbe;
    case Nr_Vol_Label: return Zeichen::fett;
    case Nr_zweite_Liste: return Zeichen::keins;
    default: return Zeichen::nach_Art;
    }
}

std::optional<Markierung_Zustand::Farbe> Markierung_Zustand::Farbe_von(std::int32_t n, bool an,
                                                                       const Farben& farben) const {
    if (!an) {
        if (Zeichen_von(n) == Zeichen::Textfarbe) return std::nullopt;
        return weiss(n) ? Weiss : Normale_Farbe_;
    }
    if (n == Nr_Zeit) return aus_Einstellung(farben.automatisch);
    return aus_Einstellung(n == Nr_Liste || n == Nr_Liste2 ? farben.Liste : farben.markiert);
}

Markierung_Zustand::Farbe Markierung_Zustand::aus_Einstellung(std::int32_t wert) {
    const auto w = static_cast<std::uint32_t>(wert);
    // Swaps the outer bytes and keeps the middle one: 0x00112233 becomes 0x332211. The masks drop
    // whatever stands in the top byte.
    return ((w & 0xFFu) << 16) | (w & 0xFF00u) | ((w >> 16) & 0xFFu);
}
