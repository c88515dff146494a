#pragma once

#include <cstdint>

class Soravel;

// Keeping the music going: autoplay starts the next song of the visible list (in list order or
// by the random rule) when the player stops, the random rule prefers the least-played songs and
// avoids recent ones, a random playlist of a chosen length, and the automatic category change
// every few songs.
namespace Autoplay {

// The autoplay step of the poll tick (while the box Autoplay is checked).
void Autoplay_Schritt(Soravel& f);
// The next song by autoplay: list order or random, by the tab.
void naechstes_Lied(Soravel& f);
// The next song in list order (autoplay on, random off) or a random song.
void Zufallslied_starten_Click(Soravel& f);
// The random rule: selects the drawn song in the list and answers its number; 0 for none.
std::int32_t waehle_Zufallslied(Soravel& f);
// The last row of song n in the list; 0 when it is not listed.
int Listenindex_von_Lied(const Soravel& f, std::int32_t n);

void merke_Auto_Kategorien(Soravel& f);
void wechsle_Kategorie_automatisch(Soravel& f);

void Autoplay_Click(Soravel& f);
void Autoplay_Random_Click(Soravel& f);
void auto_Kat_Wechsel_Click(Soravel& f);
void auto_Kat_Wechsel_Setup_Click(Soravel& f);
void Zufalls_Playlist_Click(Soravel& f);
void Random_Prozent_Click(Soravel& f);
void Kat_wechsel_bestaetigen_Click(Soravel& f);
void automatische_Kategorie_Farbe_Click(Soravel& f);
void zeige_Random_Liste_Click(Soravel& f);

void zeige_Einstellungen(Soravel& f);
void verbinde(Soravel& f);

} // namespace Autoplay
