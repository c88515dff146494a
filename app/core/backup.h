#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The backup directory "MP3_Info.BKV": the songs, by artist and title, that are already saved on
// backup media, so that a later backup need not ask for all media again.
namespace Backup {

inline constexpr int Max_Eintraege = 5000;

struct Eintrag {
    QString Artist;
    QString Titel;
};

extern std::int32_t Backup_Verzeichnis_Anzahl;
// Entries 1..Max_Eintraege; index 0 is unused.
extern std::vector<Eintrag> Backup_Verzeichnis;

// False after a message; the table is then unchanged. The directory is written only into the
// folder it was read from or begun for.
bool schreibe_Backup_Verzeichnis();
bool lese_Backup_Verzeichnis();
// An empty directory for the database of DB_Verzeichnis, to be written there.
void beginne_neu();

void reset();

} // namespace Backup
