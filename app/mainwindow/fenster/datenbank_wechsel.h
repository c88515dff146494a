#pragma once

#include <QString>

class Soravel;

// The main window's side of databases: opening another one, creating a new one, saving on
// request, the list of recently opened databases, and bringing the window up to date after a
// database was loaded or created.
namespace Datenbank_Wechsel {

// Asks for a folder with the database chooser and switches to it.
void öffne_Datenbank_Click(Soravel& fenster);
// Switches to the database in the folder: saves the current one first, then opens the other.
void öffne_Datenbank_Dialog(Soravel& fenster, const QString& pfad);
// The recent database chosen in the combo box (index: the entry chosen).
void Datenbank_Click(Soravel& fenster, int index);
void Datenbank_neu_Click(Soravel& fenster);
// Creates a new empty database in a new folder and makes it current; true when created.
bool Datenbank_erstellen(Soravel& fenster, bool Kategorien_fragen, bool Kategorien_uebernehmen);
// Brings the window up to date after a database was loaded or created.
void Datenbank_geladen(Soravel& fenster, bool Startkategorien);
// Puts DB_Verzeichnis at the top of the recent list and refills the combo box.
void merke_geöffnete_Datenbank(Soravel& fenster);
void Menü_schreibe_Datenbank_Click(Soravel& fenster);

// Connects the menu items, the button and the combo box of the window to these.
void verbinde(Soravel& fenster);

} // namespace Datenbank_Wechsel
