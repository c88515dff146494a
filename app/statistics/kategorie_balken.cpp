/*
 * Counts the songs of each category in one pass, then turns the counts into rows with bars scaled
 * to the largest count.
 */
#include "app/statistics/kategorie_balken.h"

#include "platform/runtime/val.h"

#include <algorithm>

namespace Kategorie_Balken {

std::vector<Zeile> berechne(const Datenbank::Tabellen& tabellen, int voll_Breite) {
    const int kategorien = std::min<int>(tabellen.Anzahl_Kategorien, Datenbank::Max_Kategorien);
    // A song count beyond the table is cut to its last index; element 0 is never counted.
    const std::int32_t lieder =
        std::clamp<std::int32_t>(tabellen.Anzahl_Lieder, 0, static_cast<std::int32_t>(tabellen.Lieder.size()) - 1);
    std::array<std::int32_t, 256> je_Kategorie{};
    for (std::int32_t nr = 1; nr <= lieder; ++nr)
        ++je_Kategorie[tabellen.Lieder[static_cast<std::size_t>(nr)].Kategorie];

    std::int32_t groesste = tabellen.Anzahl_Lieder;
    // Songs filed under category 1 take part in the maximum, though that row gets no bar.
    if (kategorien >= 2) groesste = *std::max_element(je_Kategorie.begin() + 1, je_Kategorie.begin() + kategorien + 1);

    std::vector<Zeile> zeilen;
    for (int k = 1; k <= kategorien; ++k) {
        Zeile zeile;
        zeile.Name = tabellen.Kategorie_Name[static_cast<std::size_t>(k)];
        if (k == 1) {
            zeile.Anzahl = tabellen.Anzahl_Lieder;
        } else {
            zeile.Anzahl = je_Kategorie[static_cast<std::size_t>(k)];
            // With a largest count of 10 and voll_Breite 200, 4 songs give 80.
            if (groesste > 0) zeile.Breite = rt::CLng(static_cast<double>(zeile.Anzahl) / groesste * voll_Breite);
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

} // namespace Kategorie_Balken
