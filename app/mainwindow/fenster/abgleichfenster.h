#pragma once

// What the main window's own steps ask of the comparison windows, which sit above it: each installs
// itself in the main window when it is made (Soravel::Vergleich_Fenster, Soravel::Abgleich_Fenster)
// and connects the menu entries that open it itself. Another database, a new database and the
// main window's close unload them first. Without them (a main window on its own) there is nothing
// to unload.

// The result window of a comparison with another computer's comparison file.
class Vergleichsfenster {
public:
    virtual ~Vergleichsfenster() = default;
    // Unloads the window when it is loaded; its requests are dropped.
    virtual void schliessen() = 0;
};

// The live reconciliation with a second database folder.
class Live_Abgleichfenster {
public:
    virtual ~Live_Abgleichfenster() = default;
    // Unloads the window when it is loaded.
    virtual void schliessen() = 0;
};
