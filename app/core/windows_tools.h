#pragma once

#include "platform/player/player.h"

#include <QString>

#include <cstdint>

// Small tools the windows share: twips and pixels, placing a window and keeping it on top, the
// window frame's metrics, the names of the user and the computer, closing a window.
//
// The conversions and the names need Qt Core only, so that data modules can use them; the
// functions on windows live in app/core/fenster/windows_tools_fenster.h.
namespace Windows_Tools {

// The insert-after values of setze_Fenster.
inline constexpr std::int32_t HWND_TOP = 0;
inline constexpr std::int32_t HWND_BOTTOM = 1;
inline constexpr std::int32_t HWND_TOPMOST = -1;
inline constexpr std::int32_t HWND_NOTOPMOST = -2;

// The flags of setze_Fenster.
inline constexpr std::int32_t SWP_NOSIZE = 0x1;
inline constexpr std::int32_t SWP_NOMOVE = 0x2;
inline constexpr std::int32_t SWP_NOZORDER = 0x4;
inline constexpr std::int32_t SWP_NOACTIVATE = 0x10;
inline constexpr std::int32_t SWP_SHOWWINDOW = 0x40;
inline constexpr std::int32_t SWP_HIDEWINDOW = 0x80;

// Lengths in twips and pixels, rounded to the nearest whole number (halves to even).
std::int32_t Twips_zu_Pixel_X(std::int32_t Twips);
std::int32_t Twips_zu_Pixel_Y(std::int32_t Twips);
std::int32_t Pixel_zu_Twips_X(std::int32_t Pixel);
std::int32_t Pixel_zu_Twips_Y(std::int32_t Pixel);

// The logged-on user's name, or ">>> Fehler beim lesen des Benutzernamens! <<<".
QString Benutzername();
// The computer's name, or ">>> Fehler beim lesen des Computernamens! <<<".
QString Computername();

// A player window. The player plays without a window: placing, showing, hiding and
// keeping it on top do nothing, and it has no rectangle (0). Closing it ends the player.
void setze_Fenster(player::WindowHandle Fenster, std::int32_t nach, std::int32_t x, std::int32_t y, std::int32_t Breite,
                   std::int32_t Hoehe, std::int32_t Flags);
void immer_im_Vordergrund(player::WindowHandle fenster, bool an);
std::int32_t Fenster_Rechteck(player::WindowHandle Fenster);
void sende_Nachricht(player::WindowHandle Fenster);

} // namespace Windows_Tools
