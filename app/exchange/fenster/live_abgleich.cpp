#include "app/exchange/fenster/live_abgleich.h"

#include "app/exchange/fenster/la_ignorieren.h"
#include "app/mainwindow/fenster/soravel.h"

Live_abgleich::Live_abgleich(Soravel& hauptfenster, Kategorie_bearbeiten& editor, LA_Ignorieren& ignorieren)
    : f_(hauptfenster), editor_(editor), ignorieren_(ignorieren) {
    f_.Abgleich_Fenster = this;
}

Live_abgleich::~Live_abgleich() {
    if (f_.Abgleich_Fenster == this) f_.Abgleich_Fenster = nullptr;
}

void Live_abgleich::schliessen() {}

void Live_abgleich::Kategorien_bearbeitet() {}
