#include "app/dj/kidnap.h"

namespace Kidnap {

std::array<Fenster_Eintrag, Tabellengroesse + 1> Fenster_Tabelle{};

void loesche_Fenster_Tabelle() {
    for (Fenster_Eintrag& e : Fenster_Tabelle) e.belegt = false;
}

void gib_Fenster_zurück(int k) {
    if (k < 1 || k > Tabellengroesse) return;
    Fenster_Eintrag& e = Fenster_Tabelle[static_cast<std::size_t>(k)];
    if (!e.belegt) return;
    // The player windows of this platform have no parent or styles to restore: nothing foreign
    // is ever taken in, and an entry in use is only released.
    e = Fenster_Eintrag{};
}

void gib_alle_Fenster_zurück() {
    for (int k = 1; k <= Tabellengroesse; ++k) gib_Fenster_zurück(k);
}

} // namespace Kidnap
