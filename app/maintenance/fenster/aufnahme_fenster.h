#pragma once

#include "app/maintenance/fenster/db_add_start_kategorien.h"
#include "app/maintenance/fenster/neue_lieder_liste.h"

class Soravel;
class DBadd_Kategorien;

// The intake of new songs for the main window: the intake window, and adding the songs of another
// database through the menu entry "von &Datenbank".
class Aufnahme_Fenster {
public:
    Aufnahme_Fenster(Soravel& hauptfenster, DBadd_Kategorien& zuordnung);
    ~Aufnahme_Fenster();
    Aufnahme_Fenster(const Aufnahme_Fenster&) = delete;
    Aufnahme_Fenster& operator=(const Aufnahme_Fenster&) = delete;

    neue_Lieder_Liste& Neue_Lieder() { return liste_; }

    // Takes songs of another database folder: the folder, its categories to take, then the intake
    // window with the songs of those categories.
    void add_Datenbank_Click();
    // Makes a backup database of the songs of a portion file: a new database with the current
    // categories, into which the intake copies them. An empty name, or a file that does not
    // exist, ends silently.
    void Backup_Datenbank_anlegen(const QString& pfad);

private:
    Soravel& f_;
    neue_Lieder_Liste liste_;
    DB_add_start_Kategorien dialog_;
};
