#include "app/exchange/fenster/vergleichsergebnis.h"

#include "app/mainwindow/fenster/soravel.h"

Vergleichsergebnis::Vergleichsergebnis(Soravel& hauptfenster) : f_(hauptfenster) { f_.Vergleich_Fenster = this; }

Vergleichsergebnis::~Vergleichsergebnis() {
    if (f_.Vergleich_Fenster == this) f_.Vergleich_Fenster = nullptr;
}

void Vergleichsergebnis::schliessen() {}
