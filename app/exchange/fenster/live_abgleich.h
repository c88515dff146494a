#pragma once

#include "app/collections/fenster/kategorie_bearbeiten.h"
#include "app/mainwindow/fenster/abgleichfenster.h"

#include <QWidget>

class LA_Ignorieren;
class Soravel;

// "Live abgleich mit Datenbank": the songs of a second database folder that are missing here or
// differ, to be copied in, exchanged, ignored or removed from the list. It connects itself to the
// main window's entry "&Live abgleich mit Datenbank" and installs itself as the main window's
// Abgleich_Fenster.
class Live_abgleich final : public QWidget, public Live_Abgleichfenster, public Live_Abgleich_Kategorien {
public:
    Live_abgleich(Soravel& hauptfenster, Kategorie_bearbeiten& editor, LA_Ignorieren& ignorieren);
    ~Live_abgleich() override;

    void schliessen() override;
    void Kategorien_bearbeitet() override;

private:
    Soravel& f_;
    Kategorie_bearbeiten& editor_;
    LA_Ignorieren& ignorieren_;
};
