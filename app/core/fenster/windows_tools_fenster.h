#pragma once

#include "app/core/windows_tools.h"

#include <cstdint>

class QWidget;

// The tools of Windows_Tools that work on the program's own windows.
namespace Windows_Tools {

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

} // namespace Windows_Tools
