#include "app/core/winamp_steuerung.h"

#include "app/core/abbruch_aufzeichnung.h"
#include "app/core/einstellungen.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace WinAmp_Steuerung {

QString Meldung;
WindowHandle WinAmp_hWnd = 0;
bool WinAmp_vorhanden_Flag = false;
std::int32_t WinAmp_Zustand = 0;
bool WinAmp_versteckt = false;

namespace {

using forms::CR;
const QString Eigene_Klasse = QStringLiteral("Soravel");
const QString Klasse_eigenstaendig = QStringLiteral("Winamp v1.x");

Hooks* aktuelle_Hooks = nullptr;
// A message about players that never came up waits for the end of the handler that met them.
bool Ausfall_gemeldet = false;

Hooks& hooks() {
    if (!aktuelle_Hooks) qFatal("WinAmp_Steuerung: das Hauptfenster ist nicht angebunden");
    return *aktuelle_Hooks;
}

std::int32_t als_Long(std::int64_t wert) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A player that never came up is told once, after the handler that met it has run: its
// window is gone, and whatever polls the players goes on without it. However many failed in one
// handler, the user is told once.
void melde_Ausfall() {
    if (player::player().takeFailedStarts().isEmpty() || Ausfall_gemeldet) return;
    const auto melden = [] {
        Ausfall_gemeldet = false;
        Meldung = QStringLiteral("WinAmp antwortet nicht!") + CR + CR +
                  QStringLiteral("Der gestartete Player hat sich nicht gemeldet und wurde beendet.");
        forms::MsgBox(Meldung, forms::vbInformation, QStringLiteral("Fehler"));
    };
    if (QCoreApplication* app = QCoreApplication::instance()) {
        Ausfall_gemeldet = true;
        QMetaObject::invokeMethod(app, melden, Qt::QueuedConnection);
    } else
        melden();
}

std::int64_t Nachricht(WindowHandle fenster, std::uint32_t nachricht, std::int64_t wParam, std::int64_t lParam) {
    const std::int64_t antwort = player::player().sendMessage(fenster, nachricht, wParam, lParam);
    melde_Ausfall();
    return antwort;
}

std::int32_t Frage(WindowHandle fenster, std::int64_t wParam, std::int64_t lParam) {
    return als_Long(Nachricht(fenster, player::WM_USER, wParam, lParam));
}

} // namespace

void setze_Hooks(Hooks* h) { aktuelle_Hooks = h; }

bool WinAmp_vorhanden() { return Werkzeuge::Datei_existiert(player::programFile(Einstellungen::WinAmp_Verzeichnis)); }

namespace {

bool starte(const QString& argument, bool im_Hintergrund) {
    Meldung.clear();
    const auto nicht_gefunden = [] {
        Meldung = QStringLiteral("WinAmp wurde nicht gefunden!") + CR + CR +
                  QStringLiteral("Das Verzeichnis muß unter Optionen/WinAmp-Verzeichnis eingestellt werden!");
        forms::MsgBox(Meldung, forms::vbInformation, QStringLiteral("Fehler"));
        return false;
    };
    if (!WinAmp_vorhanden()) return nicht_gefunden();

    QString argumente = QStringLiteral("/CLASS=\"") + Eigene_Klasse + QLatin1Char('"');
    if (!argument.isEmpty()) argumente += QLatin1Char(' ') + argument;

    // Showing a player window again does nothing here (the player has no window), but the flag
    // says what the program did.
    WinAmp_versteckt = false;
    // What the program's own player plays now is replaced by the file of this start (a start with
    // a class of its own goes to another player).
    const bool ersetzt = !argument.isEmpty() && !argument.contains(QLatin1String("/CLASS="), Qt::CaseInsensitive);
    const std::optional<Abbruch_Aufzeichnung::Spielerstand> vorher =
        ersetzt ? Abbruch_Aufzeichnung::vor_Wechsel() : std::nullopt;
    // A player program that is there but cannot be run has started nothing either.
    const QString programm = player::programFile(Einstellungen::WinAmp_Verzeichnis);
    if (!(im_Hintergrund ? player::player().startInBackground(programm, argumente)
                         : player::player().start(programm, argumente)))
        return nicht_gefunden();
    if (vorher) Abbruch_Aufzeichnung::verliert(*vorher);

    hooks().Timer_Timer();
    if (WinAmp_vorhanden_Flag) {
        if (Einstellungen::Einstellung_WinAmp_Fernsteuerung_Lautstaerke) hooks().WinAmp_Vol_Change();
        if (Einstellungen::Einstellung_WinAmp_verstecken) WinAmp_versteckt = true;
    }
    return true;
}

} // namespace

bool starte_WinAmp(const QString& argument) { return starte(argument, false); }

bool starte_WinAmp_im_Hintergrund(const QString& argument) { return starte(argument, true); }

bool starte_WinAmp_mit_Datei(const QString& pfad) {
    if (Werkzeuge::Datei_existiert(pfad)) return starte_WinAmp(Werkzeuge::in_Anfuehrungszeichen(pfad));
    Meldung = QStringLiteral("Die Datei ") + pfad + QStringLiteral(" wurde nicht gefunden.") + CR + CR +
              QStringLiteral("WinAmp wird nicht gestartet.");
    forms::MsgBox(Meldung, forms::vbInformation, QStringLiteral("Fehler"));
    return false;
}

void starte_Playlist_Datei(const QString& pfad) {
    starte_WinAmp_mit_Datei(pfad);
    hooks().Schnellsuche_fokussieren();
}

WindowHandle suche_Fenster(const QString& name) {
    const WindowHandle fenster = player::player().findWindow(name);
    melde_Ausfall();
    return fenster;
}

WindowHandle finde_Winamp() { return suche_Fenster(Klasse_eigenstaendig); }

void Winamp_Kommando(std::int32_t kommando, WindowHandle fenster) {
    if (kommando == player::CommandStop) Abbruch_Aufzeichnung::verliert(fenster);
    Nachricht(fenster, player::WM_COMMAND, kommando, 0);
}

void Winamp_Befehl(std::int32_t kommando) { Winamp_Kommando(kommando, finde_Winamp()); }

void Winamp_Lautstaerke(WindowHandle fenster, std::int32_t& lautstaerke) {
    lautstaerke = std::clamp<std::int32_t>(lautstaerke, 0, 255);
    Nachricht(fenster, player::WM_USER, lautstaerke, player::UserVolume);
}

std::int32_t Winamp_Status(WindowHandle fenster) {
    switch (Frage(fenster, 0, player::UserState)) {
    case 1: return 1;
    case 3: return 2;
    default: return 3;
    }
}

bool Winamp_startet(WindowHandle fenster) {
    const bool startet = player::player().isStarting(fenster);
    melde_Ausfall();
    return startet;
}

std::int32_t Winamp_Position(WindowHandle fenster) { return Frage(fenster, 0, player::UserPosition); }

std::int32_t Winamp_Laenge(WindowHandle fenster) { return Frage(fenster, 1, player::UserPosition); }

void Winamp_springe_zu(WindowHandle fenster, std::int32_t position) {
    Nachricht(fenster, player::WM_USER, position, player::UserJump);
}

} // namespace WinAmp_Steuerung
