#pragma once

#include "platform/runtime/linefile.h"

#include <QString>

#include <cstdint>
#include <vector>

// The ignore list "MP3_Info.LIL" of the live reconciliation: songs that the reconciliation with
// a second database passes over, by title and artist as the song's file names them.
namespace Ignorieren {

inline constexpr int Max_Eintraege = 5000;

struct Eintrag {
    QString Titel;
    QString Artist;
};

extern std::int32_t Ignorieren_Anzahl;
extern std::vector<Eintrag> Ignorieren_Liste; // 1..Max_Eintraege
extern bool Ignorieren_geladen;
extern bool Ignorieren_geändert; // the save of the song database writes the list

// Reads the list of the database folder; a database without one gets an empty list written.
bool lese_Ignorieren_Liste();
// The list of the open database in memory: read when it is not loaded yet. False when it cannot be
// read.
bool lade_Ignorieren_Liste();
// Writes the list only into the folder it was read from or made for; false after a message.
bool schreibe_Ignorieren_Liste();
// Opens the list and checks its header; true leaves it open after line 3. A version the user
// agreed to read sets Ignorieren_geändert.
bool pruefe_Ignorieren_Dateiversion(const QString& pfad, rt::LineReader& datei);
// The number of a new entry, or 0 after the message that the list is full. The caller fills
// the entry and sets Ignorieren_geändert.
std::int32_t ignoriere_Lied();
// Removes entry nr (1..Ignorieren_Anzahl): the entries after it move one place forward, and
// Ignorieren_geändert is set. Any other number changes nothing and answers false.
bool entferne(std::int32_t nr);

// A new database in DB_Verzeichnis: an empty list, read as it were, to be written there.
void neue_Datenbank();
void reset();

} // namespace Ignorieren
