/*
 * Turns the held state of the player controls into slider values and seek commands, and tells
 * clicks from holds. A press stores the clock time; the release clears the hold and compares both
 * times. Tick only reads these holds, so it can run between press and release.
 */
#include "app/mainwindow/fernsteuerung_zustand.h"

#include "app/core/fernsteuerung.h"
#include "platform/player/player.h"
#include "platform/runtime/clock.h"

#include <cmath>

bool Fernsteuerung_Zustand::Tick_beginnen() {
    if (Tick_laeuft_) return false;
    Tick_laeuft_ = true;
    return true;
}

Fernsteuerung_Zustand::Takt Fernsteuerung_Zustand::Tick(std::int32_t position_ms, std::int32_t laenge_s) const {
    Takt t;
    // Both fields stay empty while the user holds the slider, unless the song has no length: then
    // the maximum still becomes 1.
    if (laenge_s < 1) {
        t.Maximum = 1;
    } else if (!Position_.gehalten) {
        t.Maximum = laenge_s;
        // Halves round to the even second in the default rounding mode: 2500 ms gives 2, 3500 ms
        // gives 4.
        t.Wert = static_cast<int>(std::nearbyint(position_ms / 1000.0));
    }
    if (zurueck_.gehalten) t.Kommandos.push_back(static_cast<std::int32_t>(player::CommandBack5s));
    if (vor_.gehalten) t.Kommandos.push_back(static_cast<std::int32_t>(player::CommandForward5s));
    return t;
}

void Fernsteuerung_Zustand::Gehalten::druecken() {
    gehalten = true;
    seit = rt::Now();
}

bool Fernsteuerung_Zustand::Gehalten::loslassen() {
    gehalten = false;
    return Fernsteuerung::kurzer_Klick(seit, rt::Now());
}

void Fernsteuerung_Zustand::zurueck_MouseDown() { zurueck_.druecken(); }
bool Fernsteuerung_Zustand::zurueck_MouseUp() { return zurueck_.loslassen(); }
void Fernsteuerung_Zustand::vor_MouseDown() { vor_.druecken(); }
bool Fernsteuerung_Zustand::vor_MouseUp() { return vor_.loslassen(); }
void Fernsteuerung_Zustand::Position_MouseDown() { Position_.druecken(); }

std::optional<std::int32_t> Fernsteuerung_Zustand::Position_MouseUp(double x, double breite, std::int32_t maximum) {
    // The release comes first, so the hold ends even when no jump follows.
    if (!Position_.loslassen()) return std::nullopt;
    return Fernsteuerung::Sprungziel(x, breite, maximum);
}
