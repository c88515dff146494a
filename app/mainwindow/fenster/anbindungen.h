#pragma once

#include <functional>
#include <memory>

class Soravel;

// The windows that come after the main window, made for it at start by the program
// (Programmfenster) and living while this object lives. They connect themselves to the main
// window's controls and menu entries (menueeintraege.h), or install a small interface in it where
// the main window's own steps must reach them (Playlist_Fenster, Alben_Fenster, ...).
class Fensteranbindungen {
public:
    Fensteranbindungen() = default;
    virtual ~Fensteranbindungen() = default;
    Fensteranbindungen(const Fensteranbindungen&) = delete;
    Fensteranbindungen& operator=(const Fensteranbindungen&) = delete;
};

// Makes the windows of the program for its main window.
using Fensterbau = std::function<std::unique_ptr<Fensteranbindungen>(Soravel&)>;
