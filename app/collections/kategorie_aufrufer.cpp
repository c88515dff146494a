/*
 * Keeps two stacks, the openers and the opener count at each deletion's start; comparing their
 * newest entries tells whether the newest opener may be served and popped.
 */
#include "app/collections/kategorie_aufrufer.h"

void Kategorie_Aufrufer::oeffnet(Kategorie_Bearbeiten_Aufrufer& aufrufer, QObject* fenster) {
    aufrufer_.push_back({&aufrufer, fenster});
}

const QObject* Kategorie_Aufrufer::Aufruferfenster() const {
    return aufrufer_.empty() ? nullptr : aufrufer_.back().fenster.data();
}

void Kategorie_Aufrufer::Loeschung_beginnt() { loeschungen_.push_back(aufrufer_.size()); }

void Kategorie_Aufrufer::Loeschung_endet() {
    if (!loeschungen_.empty()) loeschungen_.pop_back();
}

bool Kategorie_Aufrufer::darf_schliessen() const {
    // A deletion begun with 1 opener blocks closing (1 < 1 is false); a second opener allows one
    // close (1 < 2), after which it blocks again.
    return loeschungen_.empty() || loeschungen_.back() < aufrufer_.size();
}

Kategorie_Aufrufer::Schluss Kategorie_Aufrufer::schliesst() {
    Schluss schluss;
    if (aufrufer_.empty()) return schluss;
    // An opener whose window has gone is not served: the opener went with it.
    if (aufrufer_.back().fenster) schluss.aufrufer = aufrufer_.back().aufrufer;
    aufrufer_.pop_back();
    schluss.bleibt_offen = !aufrufer_.empty();
    return schluss;
}
