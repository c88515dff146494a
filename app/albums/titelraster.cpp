/*
 * Does the arithmetic of a scrolling grid of 13 rows; folge shifts the first visible title only as
 * far as the selected one needs to stay in view.
 */
#include "app/albums/titelraster.h"

#include <algorithm>

void Titelraster::Album_gewaehlt(int anzahl) {
    maximum_ = std::max(anzahl, 1);
    wert_ = 1;
    erster_ = 1;
}

void Titelraster::setze(int anzahl, int wert) {
    maximum_ = std::max(anzahl, 1);
    waehle(wert);
}

void Titelraster::waehle(int wert) {
    wert_ = std::clamp(wert, 1, maximum_);
    folge();
}

void Titelraster::folge() {
    if (wert_ < erster_) erster_ = wert_;
    // With erster_ 1, selecting title 20 gives 20 - 12 = 8, so the rows show titles 8 to 20.
    if (wert_ > erster_ + Zeilen - 1) erster_ = wert_ - (Zeilen - 1);
}

int Titelraster::Titel_in_Zeile(int zeile, int anzahl) const {
    if (zeile < 1 || zeile > Zeilen) return 0;
    const int titel = erster_ + zeile - 1;
    return titel >= 1 && titel <= anzahl ? titel : 0;
}

int Titelraster::Zeile_von(int titel) const {
    if (titel < erster_ || titel > erster_ + Zeilen - 1 || titel > maximum_) return 0;
    return titel - erster_ + 1;
}
