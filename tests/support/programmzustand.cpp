/*
 * Compares, restores and empties the program's global state for tests. Both methods of
 * Einstellungen_Stand expand the list of settings that also declares its fields, so a setting
 * added there is noted, compared and put back without a change here.
 */
#include "tests/support/programmzustand.h"

#include "app/core/alben.h"
#include "app/core/backup.h"
#include "app/core/datenbank.h"
#include "app/core/ignorieren.h"
#include "app/core/winamp_steuerung.h"
#include "app/maintenance/db_hinzufuegen.h"

namespace testhilfen {

QStringList Einstellungen_Stand::Abweichungen(const Einstellungen_Stand& anderer) const {
    QStringList namen;
#define SORAVEL_EINSTELLUNG_VERGLEICH(name)                                                                            \
    if (!(name == anderer.name)) namen << QStringLiteral("setting " #name);
// Rows of the table carry four arguments; this adapter passes on just the second, the global.
#define SORAVEL_EINSTELLUNG_VERGLEICH_ZEILE(n, global, a, s) SORAVEL_EINSTELLUNG_VERGLEICH(global)
    SORAVEL_EINSTELLUNGEN(SORAVEL_EINSTELLUNG_VERGLEICH)
#undef SORAVEL_EINSTELLUNG_VERGLEICH_ZEILE
#undef SORAVEL_EINSTELLUNG_VERGLEICH
    return namen;
}

void Einstellungen_Stand::setze() const {
// Left is the global, right the member of the same name, which hides it inside the method.
#define SORAVEL_EINSTELLUNG_SETZEN(name) Einstellungen::name = name;
#define SORAVEL_EINSTELLUNG_SETZEN_ZEILE(n, global, a, s) SORAVEL_EINSTELLUNG_SETZEN(global)
    SORAVEL_EINSTELLUNGEN(SORAVEL_EINSTELLUNG_SETZEN)
#undef SORAVEL_EINSTELLUNG_SETZEN_ZEILE
#undef SORAVEL_EINSTELLUNG_SETZEN
}

void leere_Tabellen() {
    Datenbank::reset();
    Albendaten::reset();
    Ignorieren::reset();
    Backup::reset();
    leere_Aufnahmelisten();
}

void leere_Aufnahmelisten() {
    using namespace DB_Hinzufuegen;
    Quell_Verzeichnis_Hinzufuegen.clear();
    Kat_Anzahl_Hinzufuegen = 0;
    Kat_Namen_Hinzufuegen = {};
    Kat_Wahl_Hinzufuegen = {};
}

// Resets variables only; no message goes to a player that is still running.
void leere_Playerzustand() {
    using namespace WinAmp_Steuerung;
    Meldung.clear();
    WinAmp_hWnd = 0;
    WinAmp_vorhanden_Flag = false;
    WinAmp_Zustand = 0;
    WinAmp_versteckt = false;
}

} // namespace testhilfen
