#pragma once

#include "app/core/datenbank.h"
#include "platform/runtime/datetime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The songs as files: each song of the database is the file of its number in the database
// folder. Names, size, playing time and tag of a song's file, the duplicate score of two songs,
// the text of a total playing time, and the start of a song (with its play count and the
// history of started songs) or of an album in the player.
namespace Lied_Dienste {

inline constexpr int Max_gestartete_Lieder = 100;

// The song last started by starte_Lied (0: none yet) and when it was started.
extern std::int32_t letztes_gestartetes_Lied;
extern rt::DateTime Startzeit_letztes_Lied;
// The songs started by starte_Lied, oldest first: entries 1..Anzahl_gestartete_Lieder.
extern std::array<std::int32_t, Max_gestartete_Lieder + 1> Gestartete_Lieder;
extern std::int32_t Anzahl_gestartete_Lieder;

// What the song services need of the main window, which installs it at start. A song started
// while nothing is installed stops the program with a fatal message: its play count would be
// raised without the main window showing it.
class Hooks {
public:
    virtual ~Hooks() = default;
    // The number of the song selected in the main window's list; 0 when none is.
    virtual std::int32_t ausgewaehltes_Lied() = 0;
    // Shows the play count of the selected song in the main window's label.
    virtual void zeige_Anzahl(std::int32_t anzahl) = 0;
};

// Installs the hooks; nullptr removes them. The caller keeps ownership.
void setze_Hooks(Hooks* hooks);

// "00000123.MP3" for song 123.
QString Lied_Dateiname(std::int32_t nr);
// Artist - title, made safe as a file name, with ".MP3".
QString Export_Dateiname(std::int32_t nr);
// The size of the song's file in kilobytes, halves to even; 0 for a missing file.
std::int32_t Lied_Dateigroesse(std::int32_t nr);
// The playing time of the song's file as a time of day; 0:00:00 when it cannot be read.
rt::DateTime Lied_Spielzeit(std::int32_t nr);
// Title and artist from the file's tag; "kein Tag/Datei nicht gefunden" and "---" without one.
void lese_MP3_Tag(const QString& pfad, QString& titel, QString& artist);
// Artist, title, size and playing time of song nr from its file, with one reading of the file.
void lese_Lied_aus_Datei(std::int32_t nr, Datenbank::Lied& lied);
// The duplicate score: one point for equal title and artist, one for equal file date and size.
int vergleiche_Lieder(const Datenbank::Lied& a, const Datenbank::Lied& b, rt::DateTime datum_a, rt::DateTime datum_b);
// "hh:mm" of a total of seconds up to 24 hours, else the whole hours and "h".
QString Zeit_Text(std::int32_t sekunden);

// The fixed playlist that the album start and the random playlist hand to the player.
QString Playlist_Datei();
// Writes the songs' files into the fixed playlist, replacing it. False after the message (with
// the caption titel) when it cannot be written.
bool schreibe_Playlist(const std::vector<std::int32_t>& lieder, const QString& titel);

// Plays song nr: raises its play count, takes the count back from the previous song when that
// played for less than "Anzahl-Zeit" seconds, and records the song in the history. Nothing
// changes when the player cannot be started.
void starte_Lied(std::int32_t nr);
// Plays the titles of the album that are songs of the database, through the fixed playlist.
void starte_Album(std::int32_t album);

// Empties the history and forgets the song the player plays (as at program start).
void reset();

} // namespace Lied_Dienste
