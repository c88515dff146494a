#pragma once

#include <cstdint>

class QWidget;
class Soravel;

// The marking of the control under the mouse pointer: a marked background or a bold caption that
// goes back to normal when the pointer moves on. Moving onto the player's controls opens the
// player panel, moving onto other controls closes it; in album mode the album-title list slides
// in over the song list and out again the same way.
namespace Markierung {

// The pointer came over control n (0: the window itself).
void Mousemove_Effekt(Soravel& f, std::int32_t n);
void markiere_Objekt(Soravel& f, std::int32_t n, bool an);
void zeige_Albumtitel_Liste(Soravel& f, bool animiert);
void verstecke_Albumtitel_Liste(Soravel& f, bool animiert);

// The control with number n; nullptr for numbers without one.
QWidget* Steuerelement(Soravel& f, std::int32_t n);

void verbinde(Soravel& f);

} // namespace Markierung
