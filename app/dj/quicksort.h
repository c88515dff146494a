#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Sorts texts with a companion number each (a song number), in the order of their UTF-16 code
// units: capitals before small letters. Equal texts keep no particular order among themselves;
// the order is that of the partition below, the same on every run.
namespace Quicksort {

struct Sortierfeld {
    // 1..Anzahl; index 0 is unused.
    std::vector<QString> Schlüssel;
    std::vector<std::int32_t> Begleiter;
    std::int32_t Anzahl = 0;
};

// Sizes both arrays for n entries, all empty.
void Sortierfeld_anlegen(Sortierfeld& feld, std::int32_t n);
void Sortieren(Sortierfeld& feld);
// Sorts the entries lo..hi: the pivot is the text in the middle, halves rounded to even.
void Quicksort_Bereich(Sortierfeld& feld, std::int32_t lo, std::int32_t hi);

} // namespace Quicksort
