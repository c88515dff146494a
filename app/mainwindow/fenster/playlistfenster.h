#pragma once

#include <Qt>

#include <cstdint>

// What the main window's own steps ask of the playlist window, which sits above it: the playlist
// window installs itself in Soravel::Playlist_Fenster when it is made, and connects its popup menu
// and its drop target itself. Without one (a main window on its own) these steps have no window
// to reach and do nothing with it.
class Playlistfenster {
public:
    virtual ~Playlistfenster() = default;
    // Shows the window, loading it first when it is not loaded ("Playlist\Status").
    virtual void zeigen() = 0;
    // Appends song nr; with nachfragen, asks first for each entry that holds it already.
    virtual void add_Lied(std::int32_t nr, bool nachfragen) = 0;
    // Starts a new, empty playlist, offering to save an unsaved one first. False when the user
    // cancelled or the save failed: the list is as it was.
    virtual bool Neu() = 0;
    // The main window's state changed: the loaded window takes it ("Playlist\Minimieren").
    virtual void Fensterzustand(Qt::WindowStates zustand) = 0;
    // The main window went to the tray only: the loaded window hides with it.
    virtual void verstecken() = 0;
    // Takes its place (twips) while loaded.
    virtual void platzieren(std::int32_t links, std::int32_t oben, std::int32_t breite, std::int32_t hoehe) = 0;
    // The main window closes: a loaded window unloads (asking about an unsaved playlist unless
    // erzwungen) and "Playlist\Status" stays set for the next start. False when the user keeps
    // it, and the main window stays open.
    virtual bool schliessen_mit_Hauptfenster(bool erzwungen) = 0;
};
