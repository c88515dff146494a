#pragma once

#include "platform/player/player.h"

#include <QString>

#include <cstdint>

class QWidget;

// Small tools the windows share: twips and pixels, placing a window and keeping it on top, the
// window frame's metrics, the names of the user and the computer, closing a window.
//
// The conversions and the names need Qt Core only and are part of soravel_core, so that data
// modules can use them; the functions on windows are part of soravel_core_ui.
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

// Places the window: position and outer size in twips, then the stacking by the insert-after
// value (HWND_TOPMOST and HWND_NOTOPMOST set and release the stay-on-top state), each part
// unless a flag leaves it out; SWP_SHOWWINDOW and SWP_HIDEWINDOW show and hide it; without
// SWP_NOACTIVATE a visible window is activated.
void setze_Fenster(QWidget* Fenster, std::int32_t nach, std::int32_t x, std::int32_t y, std::int32_t Breite,
                   std::int32_t Hoehe, std::int32_t Flags);
// Keeps the window above all other windows (an) or releases it; a visible window stays visible.
void immer_im_Vordergrund(QWidget* fenster, bool an);

// The frame that the window system draws around a window, in twips, taken from a shown window
// of the program; 0 while none is shown or the window system draws no frames.
// The left and the right frame together.
std::int32_t Fensterrahmen_Breite();
// The upper frame with the title bar and the lower frame together.
std::int32_t Fensterrahmen_Titel_Hoehe();
// The height of a menu bar, in twips.
std::int32_t Menueleisten_Hoehe();

// The outer width of the window in pixels; 0 for no window or a closed (hidden) one.
std::int32_t Fenster_Rechteck(QWidget* Fenster);
// Asks the window to close (its own close handling may refuse) and returns when that has been
// handled; nothing for no window.
void sende_Nachricht(QWidget* Fenster);

// The same for a player window. The player plays without a window: placing, showing, hiding and
// keeping it on top do nothing, and it has no rectangle (0). Closing it ends the player.
void setze_Fenster(player::WindowHandle Fenster, std::int32_t nach, std::int32_t x, std::int32_t y, std::int32_t Breite,
                   std::int32_t Hoehe, std::int32_t Flags);
void immer_im_Vordergrund(player::WindowHandle fenster, bool an);
std::int32_t Fenster_Rechteck(player::WindowHandle Fenster);
void sende_Nachricht(player::WindowHandle Fenster);

} // namespace Windows_Tools
