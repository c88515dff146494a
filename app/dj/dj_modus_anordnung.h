#pragma once

#include <cstdint>

// Where the older DJ frame puts its child windows, in twips within the frame: the two title
// displays side by side above, the mixer between them, the song list left of the mixer below the
// first display, the categories right of the mixer and the wish list right of the categories.
namespace DJ_Modus_Anordnung {

struct Rechteck {
    std::int32_t Links = 0;
    std::int32_t Oben = 0;
    std::int32_t Breite = 0;
    std::int32_t Hoehe = 0;
};

struct Kinder {
    Rechteck Titel1;
    Rechteck Titel2;
    Rechteck Mixer;
    Rechteck Liste;
    Rechteck Kategorien;
    Rechteck Wunschliste;
};

// From the frame's width, the sizes the other windows have (only their widths and heights are
// read) and the width of a window border. A frame too small for them gives sizes and places of 0,
// never less.
Kinder anordnen(std::int32_t rahmen_breite, const Kinder& groessen, std::int32_t rand);

} // namespace DJ_Modus_Anordnung
