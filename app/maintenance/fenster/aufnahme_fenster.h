#pragma once

#include "app/maintenance/fenster/db_add_start_kategorien.h"
#include "app/maintenance/fenster/neue_lieder_liste.h"

#include <cstdint>
#include <vector>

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
    // Takes the existing song files a playlist names.
    void Lieder_hinzufügen_Playlist_Click();
    // Takes the MP3 files of one folder, chosen in the folder window.
    void Lieder_hinzufügen_Verzeichnis_Click();
    // Reads a request file of another computer and makes a new database of the requested songs of
    // the open one.
    void Anforderungs_Datenbank_erstellen_Click();
    // Asks for a portion file and makes its backup database.
    void Menü_Backup_anlegen_Click();
    // Makes a backup database of the songs of a portion file: a new database with the current
    // categories, into which the intake copies them. An empty name, or a file that does not
    // exist, ends silently.
    void Backup_Datenbank_anlegen(const QString& pfad);

private:
    // The songs of the open database with these numbers go into a new database that keeps the
    // current categories: they are offered from the old folder, and the intake copies them.
    void neue_Datenbank_mit(const std::vector<std::int32_t>& nummern);
    // An intake that ends before its window was shown.
    void abbrechen();

    Soravel& f_;
    neue_Lieder_Liste liste_;
    DB_add_start_Kategorien dialog_;
};
