#pragma once

#include "app/core/lied_dienste.h"
#include "app/core/lied_loeschen.h"
#include "app/core/winamp_steuerung.h"

#include <cstdint>

namespace testhilfen {

// The core refuses to start a song or a player while the main window has not installed its hooks.
// A test without a main window installs these null hooks on purpose, for as long as it lives.

// The song services without a main window: no song is selected, and no play count is shown.
class Lieder_ohne_Hauptfenster final : public Lied_Dienste::Hooks {
public:
    Lieder_ohne_Hauptfenster() { Lied_Dienste::setze_Hooks(this); }
    ~Lieder_ohne_Hauptfenster() override { Lied_Dienste::setze_Hooks(nullptr); }
    Lieder_ohne_Hauptfenster(const Lieder_ohne_Hauptfenster&) = delete;
    Lieder_ohne_Hauptfenster& operator=(const Lieder_ohne_Hauptfenster&) = delete;

    std::int32_t ausgewaehltes_Lied() override { return 0; }
    void zeige_Anzahl(std::int32_t) override {}
};

// The player start without a main window: no poll step looks for the player window, no volume
// is sent and no focus moves.
class Player_ohne_Hauptfenster final : public WinAmp_Steuerung::Hooks {
public:
    Player_ohne_Hauptfenster() { WinAmp_Steuerung::setze_Hooks(this); }
    ~Player_ohne_Hauptfenster() override { WinAmp_Steuerung::setze_Hooks(nullptr); }
    Player_ohne_Hauptfenster(const Player_ohne_Hauptfenster&) = delete;
    Player_ohne_Hauptfenster& operator=(const Player_ohne_Hauptfenster&) = delete;

    void Timer_Timer() override {}
    void WinAmp_Vol_Change() override {}
    void Schnellsuche_fokussieren() override {}
};

// Deleting and replacing songs without a main window: the file operations have no owner window,
// and the old version of a replaced song is copied nowhere (kopiert counts the user's wishes).
class Loeschen_ohne_Hauptfenster final : public Lied_loeschen::Hooks {
public:
    Loeschen_ohne_Hauptfenster() { Lied_loeschen::setze_Hooks(this); }
    ~Loeschen_ohne_Hauptfenster() override { Lied_loeschen::setze_Hooks(nullptr); }
    Loeschen_ohne_Hauptfenster(const Loeschen_ohne_Hauptfenster&) = delete;
    Loeschen_ohne_Hauptfenster& operator=(const Loeschen_ohne_Hauptfenster&) = delete;

    QWidget* Besitzer() override { return nullptr; }
    void Lied_kopieren() override { ++kopiert; }
    int kopiert = 0;
};

// All three, for a test that starts songs and players or deletes songs without a main window.
struct Ohne_Hauptfenster {
    Lieder_ohne_Hauptfenster lieder;
    Player_ohne_Hauptfenster player;
    Loeschen_ohne_Hauptfenster loeschen;
};

} // namespace testhilfen
