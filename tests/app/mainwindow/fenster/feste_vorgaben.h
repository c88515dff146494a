#pragma once

#include "app/core/einstellungen.h"

// The defaults of the settings that the main window computes, for tests that read the settings
// without the program's start: the positions start at the origin. Installed while it lives.
class Feste_Vorgaben final : public Einstellungen::Hooks {
public:
    Feste_Vorgaben() { Einstellungen::setze_Hooks(this); }
    ~Feste_Vorgaben() override { Einstellungen::setze_Hooks(nullptr); }
    Feste_Vorgaben(const Feste_Vorgaben&) = delete;
    Feste_Vorgaben& operator=(const Feste_Vorgaben&) = delete;

    void zentriere_Hauptfenster() override {
        Einstellungen::Einstellung_PositionX = 0;
        Einstellungen::Einstellung_PositionY = 0;
    }
    void zentriere_Playlist_Click() override {
        Einstellungen::Einstellung_Playlist_PositionX = 0;
        Einstellungen::Einstellung_Playlist_PositionY = 0;
        Einstellungen::Einstellung_Playlist_Breite = 0;
        Einstellungen::Einstellung_Playlist_Hoehe = 0;
    }
};
