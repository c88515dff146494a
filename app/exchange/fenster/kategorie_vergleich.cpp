#include "app/exchange/fenster/kategorie_vergleich.h"

#include "app/mainwindow/fenster/soravel.h"

Kategorie_vergleich::Kategorie_vergleich(Soravel& hauptfenster) : f_(hauptfenster) {}

Kategorie_vergleich::~Kategorie_vergleich() = default;
