#pragma once

#include <cstdint>
#include <functional>

class DJ_Modus_Player;

// A title display of the older DJ frame without its window: the layout of its two labels and
// its position slider, the size of their font, and the click on the slider that makes the player
// jump. Display i belongs to player i (1 or 2).
class DJ_Titel_Zustand {
public:
    // The places of the controls, in twips.
    struct Layout {
        std::int32_t Breite = 0;
        std::int32_t Artist_Hoehe = 0;
        std::int32_t Titel_Oben = 0;
        std::int32_t Titel_Hoehe = 0;
        std::int32_t Regler_Oben = 0;
    };
    // From the window's outer size and the slider's height (twips); a tiny or minimised window
    // gives sizes of 0, never less.
    static Layout Layout_von(std::int32_t breite, std::int32_t hoehe, std::int32_t regler_hoehe);
    // The least outer height (twips) in which both labels are as high as a line of that height.
    static std::int32_t Mindesthoehe(std::int32_t regler_hoehe, std::int32_t zeilen_hoehe);

    // The width of 30 capital A and the height of "Ag" at a font size, as the font realises it.
    struct Muster {
        std::int32_t Breite = 0;
        std::int32_t Hoehe = 0;
    };
    using Messung = std::function<Muster(int groesse)>;
    static constexpr int Kleinste_Schrift = 6;
    // The font size for labels of that size (twips): from 255 down while the sample is too wide or
    // too tall and the size is above the smallest, so that the artist and the title each fit their
    // label.
    static int Schriftgroesse(std::int32_t breite, std::int32_t hoehe, const Messung& messen);

    DJ_Titel_Zustand(DJ_Modus_Player& player, int i);

    // The mouse went down on the slider: the mixer's tick leaves it alone until it goes up.
    void MouseDown();
    // The mouse went up at x (pixels) on a slider that wide (pixels) with that maximum
    // (seconds): within the same clock second as the press, the player jumps to the share of
    // the song left of the pointer. A longer press changes nothing in the player.
    void MouseUp(std::int32_t x, std::int32_t breite, std::int32_t maximum);
    bool Winamp_Scrolling() const { return Scrolling_; }

private:
    DJ_Modus_Player& player_;
    int i_;
    bool Scrolling_ = false;
    std::int64_t Klickzeit_ = 0;
};
