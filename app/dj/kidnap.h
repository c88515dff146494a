#pragma once

#include "platform/player/player.h"

#include <array>
#include <cstdint>

// Foreign windows taken into the older DJ frame, and given back when it closes. Nothing in the
// program takes a window: the table is emptied at start and released on close.
namespace Kidnap {

struct Fenster_Eintrag {
    bool belegt = false;
    player::WindowHandle Fenster = 0;
    std::int32_t Stil = 0;
    std::int32_t Stil_erweitert = 0;
    player::WindowHandle Eltern = 0;
};

inline constexpr int Tabellengroesse = 100;
// Entries 1..100; entry 0 is not used.
extern std::array<Fenster_Eintrag, Tabellengroesse + 1> Fenster_Tabelle;

// Marks every entry free; the program does it once at its start.
void loesche_Fenster_Tabelle();
// Gives entry k (1..100) back when it is in use: its parent and its styles as they were, the
// entry free. Another k, or a free entry, is left alone.
void gib_Fenster_zurück(int k);
// Gives back every entry in use, 1 to 100.
void gib_alle_Fenster_zurück();

} // namespace Kidnap
