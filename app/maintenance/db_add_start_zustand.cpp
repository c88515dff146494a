/*
 * Keeps the category boxes consistent: whatever checks a box goes through Klick, so box 1 and the
 * others exclude each other, and uebernehmen alone passes the choice on to Kat_Wahl_Hinzufuegen.
 */
#include "app/maintenance/db_add_start_zustand.h"

#include "app/maintenance/db_hinzufuegen.h"

#include <algorithm>

void DB_add_start_Zustand::beginne(int anzahl) {
    anzahl_ = std::clamp(anzahl, 0, Max_Boxen);
    Klick(1, true);
}

bool DB_add_start_Zustand::an(int box) const {
    return box >= 1 && box <= Max_Boxen && an_[static_cast<std::size_t>(box)];
}

void DB_add_start_Zustand::Klick(int box, bool an) {
    if (box < 1 || box > Max_Boxen) return;
    an_[static_cast<std::size_t>(box)] = an;
    if (!an) return;
    if (box == 1) {
        // Runs to the end of the array, not to anzahl_, so boxes left from a longer earlier choice
        // are cleared too.
        std::fill(an_.begin() + 2, an_.end(), false);
    } else {
        an_[1] = false;
    }
}

void DB_add_start_Zustand::nur(int box) {
    if (!sichtbar(box)) return;
    for (int i = 1; i <= anzahl_; ++i) an_[static_cast<std::size_t>(i)] = false;
    Klick(box, true);
}

void DB_add_start_Zustand::uebernehmen() const {
    for (int i = 1; i <= anzahl_; ++i)
        DB_Hinzufuegen::Kat_Wahl_Hinzufuegen[static_cast<std::size_t>(i)] = an_[static_cast<std::size_t>(i)];
}
