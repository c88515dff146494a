#include "app/core/abbruch_aufzeichnung.h"

#include "app/core/abr_datei.h"
#include "app/core/datenbank.h"
#include "app/core/winamp_steuerung.h"

#include <cmath>

namespace Abbruch_Aufzeichnung {

namespace {

// The player reports the length in whole seconds and stands a little before it at the end.
bool am_Ende(const Spielerstand& stand) {
    return stand.Zustand == 3 && stand.Laenge_s > 0 &&
           std::int64_t{stand.Position_ms} >= std::int64_t{stand.Laenge_s} * 1000 - 1000;
}

Verfolgung verfolgung;

void notiere(const std::optional<Verfolgung::Ende>& ende) {
    if (!ende) return;
    const Verfolgung::Lied& l = ende->lied;
    // Another database, or songs renumbered or edited since: the number names another song now.
    if (l.Ordner != Datenbank::DB_Verzeichnis || !Datenbank::Tabellen_geladen() || l.Nr > Datenbank::Anzahl_Lieder)
        return;
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(l.Nr)];
    if (lied.Artist != l.Artist || lied.Titel != l.Titel) return;
    // A file that cannot be written loses this one record, and nothing else: no message.
    ABR_Datei::haenge_an(l.Ordner, l.Nr, ende->Sekunden);
}

bool eigener_Spieler(player::WindowHandle fenster) {
    return fenster != 0 && fenster == WinAmp_Steuerung::suche_Fenster(QStringLiteral("Soravel"));
}

// What the player of the window says now; a player that is not the program's own holds no song.
Spielerstand Stand(player::WindowHandle fenster) {
    if (!eigener_Spieler(fenster)) return {};
    return {WinAmp_Steuerung::Winamp_Status(fenster), WinAmp_Steuerung::Winamp_Position(fenster),
            WinAmp_Steuerung::Winamp_Laenge(fenster)};
}

} // namespace

std::optional<Verfolgung::Ende> Verfolgung::verliert(const Spielerstand& stand) {
    if (!lied_) return std::nullopt;
    Lied lied = std::move(*lied_);
    lied_.reset();
    if (am_Ende(stand)) return Ende{std::move(lied), std::nullopt};
    if (stand.Zustand != 1 && stand.Zustand != 2) return std::nullopt;
    const std::int32_t sekunden = stand.Position_ms > 0 ? stand.Position_ms / 1000 : 0;
    return Ende{std::move(lied), sekunden};
}

std::optional<Verfolgung::Ende> Verfolgung::Takt(const Spielerstand& stand) {
    if (!lied_ || !am_Ende(stand)) return std::nullopt;
    return verliert(stand);
}

void gestartet(std::int32_t nr) {
    if (nr < 1 || nr > Datenbank::Anzahl_Lieder) return;
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
    verfolgung.gestartet({Datenbank::DB_Verzeichnis, nr, lied.Artist, lied.Titel});
}

std::optional<Spielerstand> vor_Wechsel() {
    if (!verfolgung.offen()) return std::nullopt;
    return Stand(WinAmp_Steuerung::suche_Fenster(QStringLiteral("Soravel")));
}

void verliert(const Spielerstand& stand) { notiere(verfolgung.verliert(stand)); }

void verliert(player::WindowHandle fenster) {
    if (verfolgung.offen() && eigener_Spieler(fenster)) verliert(Stand(fenster));
}

void Takt(player::WindowHandle fenster, std::int32_t zustand) {
    // Position and length are asked only for a stopped song of this program.
    if (!verfolgung.offen() || zustand != 3) return;
    notiere(verfolgung.Takt(Stand(fenster)));
}

void reset() { verfolgung.vergiss(); }

} // namespace Abbruch_Aufzeichnung
