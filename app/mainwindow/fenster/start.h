#pragma once

#include "app/core/einstellungen.h"
#include "app/mainwindow/fenster/anbindungen.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

class Soravel;

// The start of the program: one instance only, the splash window, the settings, the main window
// and the first database; the switches of the command line.
namespace Start {

// Runs the program with the command-line arguments (without the program's path) and answers
// its exit code; Fenster_bauen makes the windows that come after the main window. When no
// database could be loaded, it returns without running the event loop.
int Main(const QStringList& argumente, const Fensterbau& Fenster_bauen);

// The screen and the main window's frame, in twips.
QSize Bildschirm_Twips();
QSize Fenster_Twips(const Soravel& f);

// The number after "KS" in the command line; 0 without one.
std::int32_t lese_Kommandozeile_KS();
// With "KS" and a scheme of the database, that scheme is chosen.
void pruefe_Kommandozeile_KS(Soravel& fenster);
// With "RA" in the command line, autoplay is switched on.
void pruefe_Kommandozeile_RA(Soravel& fenster);
// Shows the settings in the main window's controls.
void uebernehme_Einstellungen(Soravel& fenster);
// Places the main window at start: minimised ("M"), centred ("Z") or at its remembered place.
void setze_Fensterposition(Soravel& fenster);
// Brings the main window back from the system tray.
void zeige_Hauptfenster(Soravel& fenster);
// The tray icon: a click brings the main window back, the right button pops up the tray menu.
void verbinde_SysTray(Soravel& fenster);

// The lock that keeps a second instance from running: "soravel.lock" in the runtime folder.
QString Sperrdatei();

// The places of the windows as the main window's size puts them on the screen: the main window
// centred, the playlist window half its size and centred. The settings take them as defaults.
Einstellungen::Fenstervorgaben Fenstervorgaben(const Soravel& fenster);

} // namespace Start
