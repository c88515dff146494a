#pragma once

#include <cstdint>

class QWidget;

// A window's menu shown as a popup menu.
namespace Kontextmenü {

// Shows, at the mouse position, the submenu at position m1 (from 1) of the window's menu bar,
// going one level deeper for each of m2, m3, m4 that is greater than 0; every entry of the menu
// bar counts, invisible ones too. The chosen entry's handlers run before it returns. 1 when the
// menu was shown, 0 when the window has no such menu.
std::int16_t zeige_Kontextmenue(QWidget* Fenster, std::int16_t m1, std::int16_t m2 = 0, std::int16_t m3 = 0,
                                std::int16_t m4 = 0);

} // namespace Kontextmenü
