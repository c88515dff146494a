#pragma once

#include <cstdint>
#include <vector>

// The random choice of songs: it prefers the songs played least, draws only from the least-played
// part of the list (a percentage the user sets) and avoids songs that were started recently.
namespace Zufallswahl {

// A song of the visible list: its play count, its number and where it stands (the row of an
// album's title; 0 in the song list).
struct Kandidat {
    std::int32_t Anzahl = 0;
    std::int32_t Lied = 0;
    std::int32_t Zeile = 0;
};

// The candidates in the order of the drawing: ascending play count, then song number, then row.
// Play counts are taken as 0..99999999, as their eight-digit keys hold them.
void sortiere(std::vector<Kandidat>& kandidaten);

// The index (into the sorted candidates) of the song drawn with the percentage: a song among the
// first Anzahl_gestartete_Lieder of Gestartete_Lieder is drawn again, at most 101 draws, after
// which the last one is taken. -1 for no candidates.
int waehle(const std::vector<Kandidat>& sortiert, int prozent);

// The songs of a random playlist of m songs: each drawn from the least-played part of the
// candidates that are left, so that no song comes twice. Recent songs are not avoided here.
std::vector<std::int32_t> Zufalls_Playlist(std::vector<Kandidat> sortiert, int m, int prozent);

} // namespace Zufallswahl
