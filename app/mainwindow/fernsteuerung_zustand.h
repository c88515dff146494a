#pragma once

#include "platform/runtime/datetime.h"

#include <cstdint>
#include <optional>
#include <vector>

// The state of the main window's player panel without the window: the back and forward buttons
// and the position slider while the user holds them, with the moment each was pressed, and the
// running poll tick; and the rules that act on them. A press and its release within the same
// clock second are a click; a button held over ticks seeks instead. The moments come from the
// program's clock (rt::Now).
class Fernsteuerung_Zustand {
public:
    // What one tick does to the position slider and sends to the player.
    struct Takt {
        std::optional<int> Maximum; // the slider's new maximum; none: it stays
        std::optional<int> Wert;    // the slider's new value; none: it stays
        // The seek commands for the player, in this order: 5 s back while "back" is held, 5 s on
        // while "forward" is held.
        std::vector<std::int32_t> Kommandos;
    };

    // A tick begins; false when one runs already (a player start inside a tick runs a tick of its
    // own, which then only polls the player).
    bool Tick_beginnen();
    void Tick_beenden() { Tick_laeuft_ = false; }
    bool Tick_laeuft() const { return Tick_laeuft_; }

    // The tick with the player's position (ms) and song length (s): a song without a length
    // sets the maximum to 1; otherwise the slider follows the player unless the user holds it.
    Takt Tick(std::int32_t position_ms, std::int32_t laenge_s) const;

    void zurueck_MouseDown();
    // True for a click: the song goes back to its start.
    bool zurueck_MouseUp();
    void vor_MouseDown();
    // True for a click: a random song starts.
    bool vor_MouseUp();
    void Position_MouseDown();
    // For a click, the second to jump to: x pixels from the left edge of a slider of the given
    // width, applied to its maximum. Nothing after a drag (the drag has jumped already).
    std::optional<std::int32_t> Position_MouseUp(double x, double breite, std::int32_t maximum);

    bool zurueck_gehalten() const { return zurueck_.gehalten; }
    bool vor_gehalten() const { return vor_.gehalten; }
    bool Position_gehalten() const { return Position_.gehalten; }

private:
    // A control the user holds, and since when.
    struct Gehalten {
        bool gehalten = false;
        rt::DateTime seit;
        void druecken();
        // Let go; true for a click.
        bool loslassen();
    };

    Gehalten zurueck_;
    Gehalten vor_;
    Gehalten Position_;
    bool Tick_laeuft_ = false;
};
