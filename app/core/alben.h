#pragma once

#include "platform/runtime/datetime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace forms {
class SortedList;
}

// The albums of a database: named lists of up to 200 titles, each linked to a song of the song
// table or standing for a song the database does not hold. Set 0 holds the albums of the open
// database ("MP3_Info.ALB"), set 1 those of another database's album file read for an import.
namespace Albendaten {

inline constexpr int Max_Alben = 5000;
inline constexpr int Max_Titel = 200;

struct Album {
    QString Interpret;
    QString Titel;
    std::int32_t Jahr = 0;
    bool Kennzeichen = false;
    std::uint8_t Titelzahl = 0; // 0..200
};

struct Album_Titel {
    QString Interpret;
    QString Titel;
    bool verknuepft = false; // linked to song Lied_Nr of the song table
    std::int32_t Lied_Nr = 0;
    rt::DateTime Dauer; // playing time as a time of day
};

// The albums and titles of one set. Titles are kept for each album as far as they were used.
class Satz {
public:
    Album& album(int nr);                     // 1..Max_Alben
    Album_Titel& titel(int album, int titel); // 1..Max_Alben, 1..Max_Titel
    void leeren() { alben_.clear(); }

private:
    struct Eintrag {
        Album album;
        std::vector<Album_Titel> titel;
    };
    std::vector<Eintrag> alben_;
};

extern std::array<std::int32_t, 2> Anzahl_Alben;
extern std::array<Satz, 2> Saetze;
extern bool Alben_geladen;  // the album file of the open database has been read
extern bool Alben_geändert; // set 0 changed since; the save of the song database writes it

// The album nr of a set and a title of it. An index outside the tables gives a scratch record,
// so that nothing is ever written outside them.
inline Album& Alben(int satz, int nr) { return Saetze.at(satz == 1 ? 1 : 0).album(nr); }
inline Album_Titel& Alben_Titel(int satz, int album, int titel) {
    return Saetze.at(satz == 1 ? 1 : 0).titel(album, titel);
}

// The count of albums of a set (0 or 1), and the count of titles of album nr of a set, each
// within the tables (0 for an album outside them).
std::int32_t Anzahl(int satz);
int Titelzahl(int satz, std::int32_t album);
// The line of album nr of a set in the lists of albums: its artist " - " its title; "" for an
// album outside the tables.
QString Anzeigetext(int satz, std::int32_t album);

// Title t of album nr of set 0 takes song nr of the table: its artist, title and playing time,
// linked to it. Nothing for a song or title outside the tables.
void setze_Lied(std::int32_t album, std::int32_t titel, std::int32_t nr);

// A title of set 0 stands for a song of the open database: it is linked, and its number names a
// song of the table. Only such a title is played, put into a playlist or given a song's time.
bool im_Bestand(const Album_Titel& titel);
// The song of title t of album a of set 0 when it stands for one (im_Bestand), else 0.
std::int32_t Lied_von(std::int32_t album, std::int32_t titel);

// Writes set 0 to "MP3_Info.ALB" of the database folder; false after a message. The albums are
// written only into the folder they were read from or made for.
bool schreibe_Alben_Datei();
// An empty path reads "MP3_Info.ALB" of the database folder into set 0, any other path that
// file into set 1. False after a message; the set is then unchanged.
bool lese_Alben_Datei(const QString& pfad);

// A new album of set 0, or 0 after the message that the table is full.
std::int32_t neues_Album();
// A new title of album nr of set 0, or 0 after the message that the album is full.
std::int32_t neuer_Album_Titel(std::int32_t album);
void initialisiere_Album(std::int32_t album);
void initialisiere_Album_Titel(std::int32_t album, std::int32_t titel);

// The albums of set 0 ordered by artist, then album title, then album number (German order,
// without regard to case), as the lists of albums show them. With a search text only the albums
// whose artist and title written together contain it (without regard to case), so that the
// text may span the end of the artist and the start of the title. The work list is emptied first
// and holds the sort entries afterwards.
std::vector<std::int32_t> sortierte_Alben(forms::SortedList& Sortier_Liste, const QString& suche);

// Songs were renumbered or removed (neu = 0): the titles linked to song alt follow it.
void ersetze_Lied_Nr_in_Alben(std::int32_t alt, std::int32_t neu);

// The database folder holds an album file ("MP3_Info.ALB", or its backup twin, whatever the case
// of their names): the albums can be read.
bool Datei_vorhanden();

// The albums of the open database, read unless they are: false after a message (with that
// caption) when the database has no album file or it cannot be read.
bool gelesen_oder_gemeldet(const QString& titel);

// A new database in DB_Verzeichnis: no albums, read as it were, to be written there.
void neue_Datenbank();
void reset();

} // namespace Albendaten
