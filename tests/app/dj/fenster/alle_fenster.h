#pragma once

// Every window of the program at once, made as the program makes them: the windows made on their
// first use as their entries make them, the dialogs as their procedures make them while they
// wait, the info and display windows, and both DJ modes (each hides the main window). They live
// as long as this object.

#include "app/albums/fenster/album_titel_liste.h"
#include "app/core/fenster/datenbank_oeffnen.h"
#include "app/core/fenster/kategorie_wahl.h"
#include "app/core/fenster/mp3_tag_aendern.h"
#include "app/maintenance/fenster/db_add_start_kategorien.h"
#include "app/maintenance/fenster/verzeichnis_add.h"
#include "app/mainwindow/fenster/display_setup.h"
#include "app/mainwindow/fenster/infofenster.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/programm.h"

#include <QApplication>

#include <memory>

class Alle_Fenster {
public:
    explicit Alle_Fenster(Soravel& f)
        : programm(f), datenbank(&f), verzeichnis(&f), kategorie(&f), tag(&f), db_kategorien(&f) {
        programm.Albenverwaltung();
        programm.Vergleich();
        programm.Live_Abgleich();
        programm.Ignorieren_Liste();
        programm.Kategorien_Vergleich();
        programm.Statistikfenster();
        programm.Ausgabe();
        programm.Aufloesen();
        f.Menü_Backup_Portionen->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Album_importieren")) titel = std::make_unique<Album_Titel_Liste>(w);
        Infofenster::zeige(f);
        Display_Setup::zeige(f);
        programm.DJ_Konsole().zeigen();
        f.starte_DJ_Modus_alt->trigger();
    }

    Programmfenster programm;
    Datenbank_öffnen datenbank;
    Verzeichnis_add verzeichnis;
    Kategorie_Wahl kategorie;
    MP3_Tag_ändern tag;
    DB_add_start_Kategorien db_kategorien;
    std::unique_ptr<Album_Titel_Liste> titel;
};
