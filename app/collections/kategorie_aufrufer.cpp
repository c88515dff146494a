#include "app/collections/kategorie_aufrufer.h"

void Kategorie_Aufrufer::oeffnet(std::uint8_t aufrufer, QObject* fenster) { aufrufer_.push_back({aufrufer, fenster}); }

std::uint8_t Kategorie_Aufrufer::Aufrufer() const { return aufrufer_.empty() ? 0 : aufrufer_.back().aufrufer; }

void Kategorie_Aufrufer::Loeschung_beginnt() { loeschungen_.push_back(aufrufer_.size()); }

void Kategorie_Aufrufer::Loeschung_endet() {
    if (!loeschungen_.empty()) loeschungen_.pop_back();
}

bool Kategorie_Aufrufer::darf_schliessen() const {
    return loeschungen_.empty() || loeschungen_.back() < aufrufer_.size();
}

Kategorie_Aufrufer::Schluss Kategorie_Aufrufer::schliesst() {
    Schluss schluss;
    if (aufrufer_.empty()) return schluss;
    schluss.aufrufer = aufrufer_.back().aufrufer;
    schluss.fenster = aufrufer_.back().fenster;
    aufrufer_.pop_back();
    schluss.bleibt_offen = !aufrufer_.empty();
    return schluss;
}
