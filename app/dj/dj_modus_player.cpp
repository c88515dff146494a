#include "app/dj/dj_modus_player.h"

#include "app/core/winamp_steuerung.h"
#include "app/core/windows_tools.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace WA = WinAmp_Steuerung;
namespace WT = Windows_Tools;

QString DJ_Modus_Player::Klasse(int i) { return QStringLiteral("SoravelWA") + QString::number(i); }

QString DJ_Modus_Player::Argumente(int i, const QString& datei) {
    QString text = QStringLiteral("/NEW /CLASS=\"") + Klasse(i) + QLatin1Char('"');
    if (!datei.isEmpty()) text += QStringLiteral(" \"") + datei + QLatin1Char('"');
    return text;
}

DJ_Modus_Player::DJ_Modus_Player(int anzahl) : anzahl_(std::clamp(anzahl, 0, Max_Anzahl)) {}

DJ_Modus_Player::~DJ_Modus_Player() { schliessen(); }

bool DJ_Modus_Player::starte_WinAmp(int i, const QString& datei) {
    if (geschlossen_ || !gültig(i)) return false;
    // The DJ modes show at once: their players come up, and end, in the background.
    if (!WA::starte_WinAmp_im_Hintergrund(Argumente(i, datei))) return false;
    const WindowHandle fenster = WA::suche_Fenster(Klasse(i));
    if (geschlossen_) {
        // The holder was closed while the player started (its message box has an event loop):
        // the close did not know this instance yet.
        WT::sende_Nachricht(fenster);
        return false;
    }
    hWnd_[ix(i)] = fenster;
    if (fenster == 0) return false;
    WT::setze_Fenster(fenster, WT::HWND_NOTOPMOST, 0, 0, 0, 0, WT::SWP_NOSIZE | WT::SWP_NOMOVE | WT::SWP_HIDEWINDOW);
    return true;
}

bool DJ_Modus_Player::laden(int i, const QString& datei) {
    if (geschlossen_ || !gültig(i) || lädt_[ix(i)]) return false;
    const QScopedValueRollback lädt(lädt_[ix(i)], true);
    // The file may be the caller's copy of what this reload replaces.
    const QString neue_Datei = datei;
    // Muted first, so that closing the old instance makes no noise.
    std::int32_t stumm = 0;
    WA::Winamp_Lautstaerke(hWnd_WinAmp(i), stumm);
    WT::sende_Nachricht(hWnd_WinAmp(i));
    // A failed start goes on: the pause then reaches no window.
    const bool gestartet = starte_WinAmp(i, neue_Datei);
    if (geschlossen_) return false;
    // The player plays a file given on its command line at once; the pause holds it near the
    // beginning until the play key releases it. The new instance keeps the pause, and the volumes
    // sent after it, for when it answers.
    WA::Winamp_Kommando(static_cast<std::int32_t>(player::CommandPause), hWnd_WinAmp(i));
    return gestartet;
}

bool DJ_Modus_Player::starte(int i, const QString& datei) {
    if (geschlossen_ || !gültig(i) || lädt_[ix(i)]) return false;
    const bool gestartet = laden(i, datei);
    if (geschlossen_) return false;
    // The two hidden windows lie side by side.
    const std::int32_t x = i == 2 ? WT::Fenster_Rechteck(hWnd_WinAmp(1)) : 0;
    WT::setze_Fenster(hWnd_WinAmp(i), WT::HWND_TOP, x, 0, 0, 0, WT::SWP_NOSIZE | WT::SWP_NOZORDER);
    return gestartet;
}

bool DJ_Modus_Player::lädt(int i) const { return gültig(i) && lädt_[ix(i)]; }

DJ_Modus_Player::WindowHandle DJ_Modus_Player::hWnd_WinAmp(int i) const { return gültig(i) ? hWnd_[ix(i)] : 0; }

void DJ_Modus_Player::setze_hWnd_WinAmp(int i, WindowHandle fenster) {
    if (gültig(i)) hWnd_[ix(i)] = fenster;
}

void DJ_Modus_Player::schliessen() {
    if (geschlossen_) return;
    geschlossen_ = true;
    for (int i = 1; i <= anzahl_; ++i) WT::sende_Nachricht(hWnd_WinAmp(i));
}
