#pragma once

#include "app/core/datenbank.h"
#include "app/statistics/listenzeile.h"

#include <QString>

#include <cstdint>
#include <vector>

// The play-count view of the statistics: the songs in the order of an option, with their count
// of plays, and the number of lines, the average and the sum of their plays.
namespace Anzahl_gehoert {

enum Option : int {
    meistgespielte_zuerst = 1,
    wenigstgespielte_zuerst = 2,
    x_mal_gespielt = 3,
};

using Zeile = Listenzeile;

struct Ansicht {
    std::vector<Zeile> Zeilen;
    // The plays of the listed songs, and their whole average (0 without a line).
    std::int64_t Summe = 0;
    std::int64_t Durchschnitt = 0;
};

// Songs 1..Lieder_Anzahl of the table. Option 1 lists the most played first, option 2 the least
// played first, equal counts by number; option 3 only the songs played exactly x times, by number
// and without their counts.
Ansicht baue(int option, double x, const std::vector<Datenbank::Lied>& lieder, std::int32_t Lieder_Anzahl);

} // namespace Anzahl_gehoert
