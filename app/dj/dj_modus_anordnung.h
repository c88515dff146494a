#pragma once

#include "app/dj/djmodus_layout.h"

#include <cstdint>

// Where the older DJ frame puts its child windows, in twips within the frame: the two title
// displays side by side above, the mixer between them, the song list left of the mixer below the
// first display, the categories right of the mixer and the wish list right of the categories.
namespace DJ_Modus_Anordnung {

using Rechteck = DJModus_Layout::Rechteck;

struct Kinder {
    Rechteck Titel1;
    Rechteck Titel2;
    Rechteck Mixer;
    Rechteck Liste;
    Rechteck Kategorien;
    Rechteck Wunschliste;
};

// From the frame's width, the sizes the other windows have (only their widths and heights are
// read), the least height of a title display (the height of Titel1) and the width of a window
// border. A frame too small for them gives sizes and places of 0, never less.
Kinder anordnen(double rahmen_breite, const Kinder& groessen, double rand);

} // namespace DJ_Modus_Anordnung
