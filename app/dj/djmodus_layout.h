#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

// Where the DJ console's controls stand, in twips, and its colours. Every per-player control is
// placed inside its panel (Player_Rahmen), the others inside the console's client area. The
// sizes the console is designed with are fixed here; the rules put the four panels two by two,
// the faders and fade keys between the pairs, the category boxes on the left, the lists on the
// right and the two time settings between the centre keys.
namespace DJModus_Layout {

struct Rechteck {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const Rechteck&) const = default;
};

// The console's client area: two panels side by side, the lower pair from 6080 on.
inline constexpr double Breite = 9390;
inline constexpr double Hoehe = 7730;
// The upright upper/lower fader's width, centred between the pairs.
inline constexpr double Crossfade_OU_Breite = 540;

// Colours (red in the low byte).
constexpr std::uint32_t RGB(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}
inline constexpr std::uint32_t Konsolenfarbe = RGB(50, 50, 100);
inline constexpr std::uint32_t Panelfarbe = RGB(40, 40, 75);
// The text colour of players 1..4: blue, red, green, yellow.
inline constexpr std::array<std::uint32_t, 4> Textfarbe = {RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 0),
                                                           RGB(255, 255, 0)};

// One panel; its controls relative to the panel.
struct Panel {
    Rechteck Rahmen; // in the console
    Rechteck Label, Artist, Titel, Lautstärke, Position, Auto_1x, Auto_Immer, Auto_Label;
    Rechteck Taste_Play, Taste_Pause, Taste_Playlist, Taste_Random;
    std::array<Rechteck, 4> Taste_nach;  // to players 1..4
    std::array<bool, 4> nach_sichtbar{}; // the key to the panel's own player is hidden
    Rechteck Minus, Minuten, Sekunden;
    QString Nummer;     // "1".."4"
    QString Auto_Pfeil; // "   ---------->" on panels 1 and 3, "   <----------" on 2 and 4
};

struct Konsole {
    std::array<Panel, 4> Panels;
    std::array<Rechteck, 2> Crossfade;
    Rechteck Crossfade_OU;
    std::array<Rechteck, 6> Start_Fade;
    std::array<Rechteck, 3> Start_Center;
    Rechteck Kategorie_Schema, Start_Automatik, Kat_Schemas;
    std::array<Rechteck, 20> Kategorie;
    std::array<Rechteck, 3> Listen_Mode;
    std::array<Rechteck, 3> Liste;
    Rechteck Schnellsuche;
    std::array<Rechteck, 5> Listen_Taste;
    Rechteck Fadezeit_Label1, Fadezeit, Fadezeit_Label2, Fadezeit_Scroll;
    Rechteck Autozeit_Label1, Autozeit, Autozeit_Label2, Autozeit_Scroll;
};

// The widths, in twips, that texts of the console need in the window's fonts. A control whose
// text needs more than its designed width is widened by that much, and the controls placed after
// it move along; 0 keeps the designed width. The category boxes of a column share the width of
// its widest name; both columns together keep left of the upper/lower fader, so a name wider
// than that room is cut. With ten categories or fewer the second column shows nothing and the
// first may take the whole room.
struct Textbreiten {
    double Auto_1x = 0;
    double Auto_Immer = 0;
    double Minus = 0;
    double Kategorie_links = 0;  // the widest box of 1..10
    double Kategorie_rechts = 0; // the widest box of 11..20
    int Kategorien = 20;         // how many boxes are shown
};

// The whole layout.
Konsole berechne(const Textbreiten& texte = {});

// The control's rectangle in pixels: the edges rounded to the nearest pixel, not the sizes.
QRect in_Pixeln(const Rechteck& r);

} // namespace DJModus_Layout
