#pragma once

#include <cstdint>

class QWidget;

// The limits of the size of one resizable window: the playlist window limits itself when it
// loads and releases itself when it unloads. One window at a time.
namespace Fenster_Grenze {

// From now on the user can size the window only within these limits (twips). Limiting another
// window first releases the window limited before; limiting the same window again replaces
// its limits.
void begrenze_Fenster(QWidget* Fenster, std::int32_t min_Breite, std::int32_t max_Breite, std::int32_t min_Hoehe,
                      std::int32_t max_Hoehe);
// Gives the limited window its own limits back.
void Fenster_freigeben();

} // namespace Fenster_Grenze
