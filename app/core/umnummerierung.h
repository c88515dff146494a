#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Renames of song files that change which file a record names (gap filling, dissolving), safe under
// a kill at every step. Before the first rename, a record of all of them and of the database file
// on the disk then is written and synced (one commit point). The save that names the new numbers
// makes them final and the record goes; when the program ends before, the next open finds the
// record: when it read the database the record names, it undoes the renames done; a database saved
// after them names the files as they are. Either way every record's file holds that record's song.
namespace Umnummerierung {

// One rename within the database folder, by the files' names. The record also keeps which file it
// moves (its inode, noted by beginne; 0 when unknown), so that an undo knows a rename that was done
// from one that was never done.
struct Umbenennung {
    QString von;
    QString nach;
    unsigned long long Inode = 0;
};

// The temporary name under which the file of a song that leaves the table waits for the save that
// no longer names it (".NNNNNNNN.MP3.weg"); it goes after that save.
QString Wartename(std::int32_t nr);

// The identity of the database file on the disk (its device and inode); none when it is not there.
struct Kennung {
    unsigned long long Geraet = 0;
    unsigned long long Inode = 0;
    bool operator==(const Kennung&) const = default;
};
std::optional<Kennung> Kennung_von(const QString& pfad);

// Whether a record of renames of DB_Verzeichnis waits for a save.
bool offen();

// Writes the record of the renames of DB_Verzeichnis before they are done, with the identity of
// the database file there now; true when it is on the disk.
bool beginne(const std::vector<Umbenennung>& plan);
// Carries out one rename of the plan (without replacing anything); true when done.
bool benenne_um(const Umbenennung& u);
// A save of the tables of DB_Verzeichnis is on the disk: the renames are final, the files that
// waited for it go and the record goes.
void gespeichert();
// At the open of DB_Verzeichnis, after the tables were read from the file of that identity:
// undoes the renames of a record left behind when that file is the one it names, and removes it.
void beim_Oeffnen(const std::optional<Kennung>& gelesen);

} // namespace Umnummerierung
