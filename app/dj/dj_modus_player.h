#pragma once

#include "platform/player/player.h"

#include <QString>

#include <array>

// The two player instances of the older DJ frame, each started with a window class of its own
// ("SoravelWA1", "SoravelWA2") so that they can be told apart, and hidden. The frame holds their
// window handles; the mixer sends every player command to them. Players are numbered 1 and 2.
class DJ_Modus_Player {
public:
    using WindowHandle = player::WindowHandle;
    static constexpr int Anzahl = 2;

    // "SoravelWA<i>".
    static QString Klasse(int i);
    // The command text of a start: /NEW /CLASS="SoravelWA<i>", with a blank and the quoted path
    // when there is a file.
    static QString Argumente(int i, const QString& datei);

    DJ_Modus_Player() = default;
    // Closes what is still running (schliessen).
    ~DJ_Modus_Player();
    DJ_Modus_Player(const DJ_Modus_Player&) = delete;
    DJ_Modus_Player& operator=(const DJ_Modus_Player&) = delete;

    // Starts a new instance for player i, with the file when it is not empty, finds its window by
    // its class and hides it. True only when the window was found; the handle stays as it was
    // when the program could not be run. After schliessen an instance that comes up is closed
    // at once and the answer is False.
    bool starte_WinAmp(int i, const QString& datei);
    // Replaces player i's song: the running instance is muted and closed, a new one started with
    // the file (its answer ignored) and, once it answers, paused near its beginning and moved
    // beside the other's hidden window. The mixer then sends the volumes. A second reload of
    // player i while one runs (a message box of the start has an event loop) is ignored. True
    // when the new instance's window was found.
    bool starte(int i, const QString& datei);

    WindowHandle hWnd_WinAmp(int i) const;
    void setze_hWnd_WinAmp(int i, WindowHandle fenster);

    // The close of the frame: the taken windows are given back (Kidnap), player 1 and then
    // player 2 get the close message. From then on nothing is started.
    void schliessen();
    bool geschlossen() const { return geschlossen_; }

private:
    std::array<WindowHandle, Anzahl> hWnd_{};
    std::array<bool, Anzahl> lädt_{};
    bool geschlossen_ = false;
};
