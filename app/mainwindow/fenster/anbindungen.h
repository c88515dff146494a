#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QWidget;
class Soravel;

// What the main window and its popup menus ask of the windows they open, one interface per
// window. A window that is built into the program implements its interface and is installed at
// start (Fensteranbindungen); for a window that is not built yet the registry answers nullptr, and
// each caller says what happens then (its menu entry does nothing). The operations of a popup
// menu that belongs to a window load that window first when it is not loaded.

namespace Anbindungen {

// The windows the main window opens, each with its interface below.
enum class Fenster {
    DJ_alt,
};

} // namespace Anbindungen

// The older DJ mode with its players and windows.
class DJ_alt_Anbindung {
public:
    static constexpr Anbindungen::Fenster Art = Anbindungen::Fenster::DJ_alt;
    virtual ~DJ_alt_Anbindung() = default;
    // False when a player could not be started.
    virtual bool starten() = 0;
};

namespace Anbindungen {

inline constexpr std::array<Fenster, 1> alle = {
    Fenster::DJ_alt,
};

// The windows this build implements; Fensteranbindungen installs each of them. A window that
// is built adds itself here and to Fensteranbindungen.
inline constexpr std::array<Fenster, 0> gebaute{};

// The name of the window's interface, for reports.
QString Name(Fenster fenster);
bool installiert(Fenster fenster);
// The names of the windows of the list that are not installed.
QStringList fehlende(std::span<const Fenster> fenster);

// The stored interface of a window; nullptr when none is installed.
void* eintrag(Fenster fenster);
void setze_eintrag(Fenster fenster, void* anbindung);

// The installed window of interface T (DJ_alt_Anbindung, ...); nullptr for one that is not there.
template <class T> T* hole() { return static_cast<T*>(eintrag(T::Art)); }
// Installs one window (nullptr removes it). The caller keeps ownership.
template <class T> void setze(T* anbindung) { setze_eintrag(T::Art, anbindung); }
// Removes every installed window.
void entferne_alle();

} // namespace Anbindungen

// The windows that come after the main window, made for it at start by the program
// (Programmfenster) and installed while this object lives: those of Anbindungen::gebaute through
// their interfaces; the others connect themselves to the main window's controls and menu entries.
class Fensteranbindungen {
public:
    Fensteranbindungen() = default;
    virtual ~Fensteranbindungen();
    Fensteranbindungen(const Fensteranbindungen&) = delete;
    Fensteranbindungen& operator=(const Fensteranbindungen&) = delete;

    // Stops the program with a fatal message when a window of Anbindungen::gebaute is not
    // installed.
    static void pruefe();
};

// Makes the windows of the program for its main window.
using Fensterbau = std::function<std::unique_ptr<Fensteranbindungen>(Soravel&)>;
