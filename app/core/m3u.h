#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Playlist files (.M3U) of songs of the open database: one line per song, its file in the
// database folder, UTF-8 with CR LF, no header. Reading takes back the songs of this database
// from such a file, and from any other playlist whose lines name files of the database folder.
namespace M3U {

// The file's bytes for the songs, in their order (duplicates as they stand).
QByteArray Inhalt(std::span<const std::int32_t> lieder);
// Writes the file through the safe writer: the old file stays whole until the new one is. False
// when it could not be written.
bool schreibe(const QString& pfad, std::span<const std::int32_t> lieder);

// The song a line of a playlist names, 0 for none. A line names a song when it is the path of
// a file of the database folder (compared without regard to case) whose name, without ".MP3",
// begins with the song's number, from 1 to Anzahl_Lieder. A line that starts with '/' (or whose
// second character is ':') is absolute; any other line is relative to the playlist's folder.
// Lines starting with '#' (the header and the information lines of extended playlists) name
// no song.
std::int32_t Lied_Nr(const QString& zeile, const QString& Playlist_Ordner, const QString& DB_Verzeichnis,
                     std::int32_t Anzahl_Lieder);

struct Gelesen {
    std::vector<std::int32_t> Lieder; // the songs named, in file order
    std::int64_t Zeilen = 0;          // every line of the file, also empty ones and those naming no song
};
// One pass over the bytes of a playlist file. A line that is not valid UTF-8 is read as
// Windows-1252; CR LF and LF end lines.
Gelesen lies(QByteArrayView inhalt, const QString& Playlist_Ordner, const QString& DB_Verzeichnis,
             std::int32_t Anzahl_Lieder);

// The whole content of a playlist file; nothing when it cannot be opened or read to its end.
std::optional<QByteArray> lies_Datei(const QString& pfad);

// The lines of a playlist file, decoded as lies decodes them.
std::vector<QString> Zeilen(QByteArrayView inhalt);

// The input fields of a playlist file, in file order, as the intake of its songs reads them: a
// field ends at a comma or at the line end, blanks around it are dropped, and a field in double
// quotes may hold commas. Every line gives at least one field, an empty line an empty one.
std::vector<QString> Felder(QByteArrayView inhalt);
// The path a line or field of a playlist names: an absolute one as it stands, any other relative
// to the playlist's folder.
QString Pfad(const QString& feld, const QString& Playlist_Ordner);

} // namespace M3U
