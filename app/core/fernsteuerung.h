#pragma once

#include "platform/runtime/datetime.h"

#include <QString>

#include <cstdint>
#include <optional>

// What the player panel of the main window computes from the player's answers: the time display,
// the volume sent to the player, short clicks and jumps on the position slider.
namespace Fernsteuerung {

// Elapsed seconds "nn:ss" from the position in milliseconds, or the remaining time "-nn:ss" of
// a song of laenge seconds. Minutes wrap within the hour; a remaining time below 0 shows as a
// time before midnight.
QString Zeit_Text(std::int32_t position_ms, std::int32_t laenge_s, bool vorwaerts);
// The display for the player's state: playing the time, paused "|| " and the time, stopped
// "STOP"; nothing for any other state (the label keeps its text).
std::optional<QString> Anzeige(std::int32_t zustand, const QString& Zeit);
// The player's volume 0..255 for the slider's 0..100.
std::int32_t Spieler_Lautstaerke(int slider);
// A press and its release within the same clock second.
bool kurzer_Klick(rt::DateTime gedrueckt, rt::DateTime losgelassen);
// The second a short click on the position slider jumps to: the clicked percentage of its width
// applied to its maximum, kept within 0..maximum.
std::int32_t Sprungziel(double x, double breite, std::int32_t maximum);
// The seconds of "Anzahl-Zeit" an answer gives, rounded; nothing when it is not above 0.
std::optional<std::int32_t> Anzahl_Zeit_aus_Antwort(const QString& antwort);

} // namespace Fernsteuerung
