/*
 * Passes each hook call of the song database on to the module that does the work: lock file,
 * converters, album file, ignore list, settings and song files. The class holds no state of its
 * own, and datenbank.h names none of those modules.
 */
#include "app/core/datenbank_dienste.h"

#include "app/core/alben.h"
#include "app/core/einstellungen.h"
#include "app/core/ignorieren.h"
#include "app/core/konverter.h"
#include "app/core/lied_dienste.h"
#include "app/core/zugriffsdatei.h"

bool Datenbank_Dienste::pruefe_Zugriffsdatei() { return Zugriffsdatei::pruefe_Zugriffsdatei(); }
void Datenbank_Dienste::schreibe_Zugriffsdatei() { Zugriffsdatei::schreibe_Zugriffsdatei(); }

// Path and reader go on by reference, so whatever the converter changes in them reaches the
// caller.
bool Datenbank_Dienste::konvertiere_Datenbank_Schemas(QString& pfad, rt::LineReader& datei) {
    return Konverter::konvertiere_Datenbank_Schemas(pfad, datei);
}

bool Datenbank_Dienste::konvertiere_Datenbank_Zeiten(QString& pfad, rt::LineReader& datei) {
    return Konverter::konvertiere_Datenbank_Zeiten(pfad, datei);
}

// Read from the module at each call, so a change made after the hooks were installed still counts.
bool Datenbank_Dienste::Alben_geändert() { return Albendaten::Alben_geändert; }
bool Datenbank_Dienste::schreibe_Alben_Datei() { return Albendaten::schreibe_Alben_Datei(); }
bool Datenbank_Dienste::Ignorieren_geändert() { return Ignorieren::Ignorieren_geändert; }
bool Datenbank_Dienste::schreibe_Ignorieren_Liste() { return Ignorieren::schreibe_Ignorieren_Liste(); }
bool Datenbank_Dienste::Lieder_Namen_lesen() { return Einstellungen::Einstellung_Lieder_Namen_lesen; }

void Datenbank_Dienste::lese_Lied_aus_Datei(std::int32_t nr, Datenbank::Lied& lied) {
    Lied_Dienste::lese_Lied_aus_Datei(nr, lied);
}
