#pragma once

#include "app/core/datenbank.h"

#include <QString>

#include <cstdint>
#include <vector>

// The view "Kategorien" of the statistics: one row per category with its name, its count of songs
// and a bar of that count against the largest one.
namespace Kategorie_Balken {

struct Zeile {
    QString Name;
    std::int32_t Anzahl = 0;
    int Breite = 0;
};

// Rows of categories 1..Anzahl_Kategorien (row k at index k - 1). Category 1 stands for all songs:
// its row shows the number of songs and no bar. The bars of the others are measured against the
// largest category, or against all songs when there are fewer than two categories; a bar of the
// full count is voll_Breite wide, and against a largest count of 0 every bar is empty.
std::vector<Zeile> berechne(const Datenbank::Tabellen& tabellen, int voll_Breite);

} // namespace Kategorie_Balken
