#pragma once

// What the main window's own steps ask of the album manager, which sits above it: the manager
// installs itself in Soravel::Alben_Fenster when it is made, and connects the menu entries that
// open it, centre it and play an album itself. Without one (a main window on its own) there is
// no manager to reach: it is never loaded (Fensterflags::Alben_Verwaltung_geladen).
class Albenfenster {
public:
    virtual ~Albenfenster() = default;
    // Appends the songs listed in the main window to the album selected in the manager (while it
    // is loaded).
    virtual void alle_aus_Datenbank_hinzufügen() = 0;
    // The loaded manager closes as by its menu (its albums are written). With the main window
    // it leaves the main window alone, which is going.
    virtual void schliessen(bool mit_Hauptfenster) = 0;
};
