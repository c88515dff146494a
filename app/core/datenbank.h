#pragma once

#include "platform/runtime/datetime.h"
#include "platform/runtime/linefile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The song database of the open database folder: the song, category and scheme tables, the
// file "MP3_Info.MDB" with its reader and writer, and the empty database.
namespace Datenbank {

inline constexpr int Max_Lieder = 5000;
inline constexpr int Max_Kategorien = 20;
inline constexpr int Max_Schemas = 9;
inline constexpr int Max_Schema_Kategorien = 20;

struct Lied {
    std::int32_t Anzahl = 0; // play count
    QString Artist;
    std::int32_t Dateigröße = 0; // kilobytes
    std::uint8_t Kategorie = 0;
    std::int16_t Reserve = 0; // carried along when whole records are copied, never stored
    QString Titel;
    rt::DateTime Dauer; // playing time as a time of day

    bool operator==(const Lied&) const = default;
};

// Everything the file "MP3_Info.MDB" holds. The tables are indexed from 1 as the song numbers
// are; index 0 is unused.
struct Tabellen {
    std::vector<Lied> Lieder = std::vector<Lied>(Max_Lieder + 1); // 1..Max_Lieder
    std::int32_t Anzahl_Lieder = 0;
    std::uint8_t Anzahl_Kategorien = 0;
    std::array<QString, Max_Kategorien + 1> Kategorie_Name;
    std::uint8_t Schemas_Anzahl = 0;
    std::array<std::uint8_t, Max_Schemas + 1> Schema_Anzahl{};
    std::array<QString, Max_Schemas + 1> Schema_Name;
    // Schema_Kategorie[j][s]: the j-th category number of scheme s.
    std::array<std::array<std::uint8_t, Max_Schemas + 1>, Max_Schema_Kategorien + 1> Schema_Kategorie{};
    std::int32_t Backup_Warnung_MB = 0;
};

// The tables of the open database. A file is read into a second set, which replaces this one
// only when the whole file was read.
extern Tabellen Inhalt;

inline std::vector<Lied>& Lieder = Inhalt.Lieder;
inline std::int32_t& Anzahl_Lieder = Inhalt.Anzahl_Lieder;
inline std::uint8_t& Anzahl_Kategorien = Inhalt.Anzahl_Kategorien;
inline std::array<QString, Max_Kategorien + 1>& Kategorie_Name = Inhalt.Kategorie_Name;
inline std::uint8_t& Schemas_Anzahl = Inhalt.Schemas_Anzahl;
inline std::array<std::uint8_t, Max_Schemas + 1>& Schema_Anzahl = Inhalt.Schema_Anzahl;
inline std::array<QString, Max_Schemas + 1>& Schema_Name = Inhalt.Schema_Name;
inline auto& Schema_Kategorie = Inhalt.Schema_Kategorie;
inline std::int32_t& Backup_Warnung_MB = Inhalt.Backup_Warnung_MB;

// The name of the song's category; empty for a number outside the table.
inline QString Kategorie_von(const Lied& lied) {
    return lied.Kategorie >= 1 && lied.Kategorie <= Max_Kategorien ? Kategorie_Name[lied.Kategorie] : QString();
}

extern QString DB_Verzeichnis;   // the folder of the open database, ending with '/'
extern bool DB_geladen;          // a database file has been read in this run
extern bool Datenbank_speichern; // write the tables back when the program ends

// Set when an old database could be converted only into a temporary folder: it cannot be
// saved. Konvert_Wert is the path of that temporary file.
extern bool nur_Temp_konvertiert;
extern QString Konvert_Wert;

// Opens the database of DB_Verzeichnis after the test of its lock file, converts an old layout
// and writes the lock file; with the setting "Lieder-Namen lesen" every song is read again from
// its file. True when the tables hold a database afterwards, also a new empty one. A failed open leaves the tables as
// they were, and so does an open during which the session ended: it answers its questions with No and takes nothing
// over.
bool oeffne_Datenbank();
// An open is running (and may be asking its questions): the tables must not be saved now.
bool oeffnen_laeuft();
// The tables hold a database: read completely from the folder or made new for it.
bool Tabellen_geladen();
// Writes the tables to "MP3_Info.MDB", then the album and ignore-list files when they changed.
// The tables are written only into the folder they belong to, which must be DB_Verzeichnis, and
// never while an open runs; otherwise nothing is written and the answer is false. The database
// is still open after its save, whoever saved it and whatever comes next: the saved file is
// followed by its lock file "MP3_Info.DBG", written anew. Only leaving the database
// (verlasse_Datenbank) takes the lock away.
bool speichere_Datenbank(bool Fortschritt_zeigen);
// Saves the tables at once while the database stays open, where files came or went that the
// file on the disk must name (or no longer name) before anything else happens: when the tables
// are to be saved at all (Datenbank_speichern, and not only converted into a temporary folder),
// without progress. True when the tables were written.
bool speichere_offene_Datenbank();
// The open database is left: another one takes its place, or the program ends. Its lock file
// goes when the last save of its tables succeeded; a database left unsaved keeps it, as the mark
// of a program that ended without saving.
void verlasse_Datenbank();
// Empties the tables; with mit_Kategorien also sets the six default categories. The tables then
// belong to DB_Verzeichnis as a new database.
void setze_Standard_Kategorien(bool mit_Kategorien);
// Reads artist, title, size and playing time of every song from its file again.
void Lieder_neu_einlesen();

// Lines 3 to the end of the song database file, into t; the reader stands after line 2. False
// when the file ends early or goes on after the last song, holds something else than a number
// where one belongs, or exceeds a bound of the tables. Loading (laden) also repairs wrong categories with a message
// each and shows the progress; without it the file is only read.
bool lese_Tabellen(rt::LineReader& datei, Tabellen& t, bool laden);

// Opens the song database file, checks its header and converts old versions. Leaves the file
// open after line 2 when it answers true.
bool pruefe_Dateiversion(const QString& pfad, rt::LineReader& datei);
// The same check, with the same messages and questions, for the song database file of another
// folder that is only read: an old version is converted in memory, the file is never written and
// nothing of the open database changes (its tables, its folder, nur_Temp_konvertiert). When the
// body of an old version cannot be converted, the answer is true and the reader is left failed,
// so that reading it reports the file as damaged.
bool pruefe_Dateiversion_nur_lesen(const QString& pfad, rt::LineReader& datei);

// Empties every table and flag of this module (as at program start).
void reset();

} // namespace Datenbank
