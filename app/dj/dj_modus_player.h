#pragma once

#include "platform/player/player.h"

#include <QString>

#include <array>

// The player instances of a DJ mode, each started with a window class of its own ("SoravelWA1",
// "SoravelWA2", ...) so that they can be told apart, and hidden: two for the older DJ frame, four
// for the console. The holder keeps their window handles here and sends every player command to
// them. Players are numbered from 1; another number has no window and starts nothing.
class DJ_Modus_Player {
public:
    using WindowHandle = player::WindowHandle;
    static constexpr int Max_Anzahl = 4;

    // "SoravelWA<i>".
    static QString Klasse(int i);
    // The command text of a start: /NEW /CLASS="SoravelWA<i>", with a blank and the quoted path
    // when there is a file.
    static QString Argumente(int i, const QString& datei);

    // Players 1..anzahl (at most Max_Anzahl).
    explicit DJ_Modus_Player(int anzahl = 2);
    // Closes what is still running (schliessen).
    ~DJ_Modus_Player();
    DJ_Modus_Player(const DJ_Modus_Player&) = delete;
    DJ_Modus_Player& operator=(const DJ_Modus_Player&) = delete;

    // Starts a new instance for player i, with the file when it is not empty, finds its window by
    // its class and hides it; the instance comes up in the background. True only when the window
    // was found; the handle stays as it was when the program could not be run. After schliessen
    // an instance that comes up is closed at once and the answer is False.
    bool starte_WinAmp(int i, const QString& datei);
    // Replaces player i's song: the running instance is muted and closed, a new one started with
    // the file and, once it answers, paused near its beginning. A second reload of player i while
    // one runs (a message box of the start has an event loop) is ignored. True when the new
    // instance's window was found.
    bool laden(int i, const QString& datei);
    // The older frame's reload: laden, and the new instance's hidden window moved beside the
    // other's. The mixer then sends the volumes.
    bool starte(int i, const QString& datei);
    // A reload of player i runs.
    bool lädt(int i) const;

    WindowHandle hWnd_WinAmp(int i) const;
    void setze_hWnd_WinAmp(int i, WindowHandle fenster);

    // The close: every player gets the close message, in order (a handle of 0 is sent as it
    // is). From then on nothing is started.
    void schliessen();
    bool geschlossen() const { return geschlossen_; }

private:
    bool gültig(int i) const { return i >= 1 && i <= anzahl_; }
    static std::size_t ix(int i) { return static_cast<std::size_t>(i - 1); }

    int anzahl_;
    std::array<WindowHandle, Max_Anzahl> hWnd_{};
    std::array<bool, Max_Anzahl> lädt_{};
    bool geschlossen_ = false;
};
