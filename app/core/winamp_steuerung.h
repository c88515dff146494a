#pragma once

#include "platform/player/player.h"

#include <QString>

#include <cstdint>

// The player program: finding it, starting it with a file, finding its windows by class and
// commanding them by window messages. The program's own player window has the class "Soravel";
// the DJ mode starts further instances with classes of their own.
namespace WinAmp_Steuerung {

using player::WindowHandle;

// The one text in which the program builds a message before it shows it.
extern QString Meldung;

// The player state of the program's own instance, kept by the main window's poll step.
extern WindowHandle WinAmp_hWnd; // 0 when there is none
extern bool WinAmp_vorhanden_Flag;
extern std::int32_t WinAmp_Zustand; // 1 playing, 2 paused, 3 stopped
// True while the program keeps the player's window hidden.
extern bool WinAmp_versteckt;

// What a player start needs of the main window, which installs it at start. A start while
// nothing is installed stops the program with a fatal message: the main window would not know
// the player it started.
class Hooks {
public:
    virtual ~Hooks() = default;
    // One step of the poll timer: finds the player window and sets WinAmp_hWnd and
    // WinAmp_vorhanden_Flag.
    virtual void Timer_Timer() = 0;
    // Sends the volume of the main window's slider to the player.
    virtual void WinAmp_Vol_Change() = 0;
    // Gives the quick search the focus when the main window is enabled, in its normal state and
    // not on autoplay.
    virtual void Schnellsuche_fokussieren() = 0;
};

// Installs the hooks; nullptr removes them. The caller keeps ownership.
void setze_Hooks(Hooks* hooks);

// True when the player program is in its folder (the setting "WinAmp").
bool WinAmp_vorhanden();
// Starts the player with the class "Soravel" and the argument (switches such as "/NEW" and a
// further "/CLASS=", which wins, then a quoted file). Waits until the player answers, at most
// one second. False, after a message, when the player program is missing or cannot be run.
bool starte_WinAmp(const QString& argument);
// As starte_WinAmp, for a player that runs in the background from its start, as the DJ modes' do:
// nothing waits for the program to run, nor for the player to come up or to end. A program there that turns out not to
// run is told as a player that never came up.
bool starte_WinAmp_im_Hintergrund(const QString& argument);
// Starts the player with the file; False, after a message, when the file does not exist.
bool starte_WinAmp_mit_Datei(const QString& pfad);
// Starts the player with a playlist file, then gives the quick search the focus.
void starte_Playlist_Datei(const QString& pfad);
// The player window whose class is exactly the name, or 0.
WindowHandle suche_Fenster(const QString& name);

// The window of a player that the user started himself (class "Winamp v1.x"), or 0.
WindowHandle finde_Winamp();
void Winamp_Kommando(std::int32_t kommando, WindowHandle fenster);
// The command to a player that the user started himself.
void Winamp_Befehl(std::int32_t kommando);
// Clamps the volume to 0..255, leaves the clamped value in the caller's variable and sends it.
void Winamp_Lautstaerke(WindowHandle fenster, std::int32_t& lautstaerke);
// 1 playing, 2 paused, 3 stopped (also for a window that is gone).
std::int32_t Winamp_Status(WindowHandle fenster);
// True while the player of the window is still coming up: it reads as it will be, but nothing of
// it is heard yet.
bool Winamp_startet(WindowHandle fenster);
// The play position in milliseconds; negative while the player holds no song.
std::int32_t Winamp_Position(WindowHandle fenster);
// The length of the song in seconds; 0 while it is not known.
std::int32_t Winamp_Laenge(WindowHandle fenster);
void Winamp_springe_zu(WindowHandle fenster, std::int32_t position);

} // namespace WinAmp_Steuerung
