#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Where the intake finds song files besides another database: a playlist, one folder, a request
// file of another computer. Each answers the candidates; the intake window takes it from there.
namespace Aufnahme_Quellen {

// The files a playlist names, field by field in file order, that exist; fields that name no
// existing file (comments, the information lines of extended playlists, missing files) are
// left out without a word. A playlist that cannot be read names none.
std::vector<QString> Playlist_Dateien(const QString& playlist);

// The MP3 files ("*.mp3" in any case) directly in the folder, not in folders below it, that are
// longer than 0 bytes, in the order of their names.
std::vector<QString> Verzeichnis_Dateien(const QString& ordner);

// The recent add-folders: the folder becomes entry 1. A folder that is entry p already swaps
// places with entry 1; a new one moves the others down (at most 10 are kept).
void merke_Verzeichnis(const QString& ordner);

} // namespace Aufnahme_Quellen

// The request file (.MAD): another computer's comparison names the songs of this database it
// wants, by their numbers here. The header lines, the count, one number per line; no end line.
namespace Anforderungsdatei {

// The file's bytes for the numbers, in their order.
QByteArray Inhalt(const std::vector<std::int32_t>& nummern);

// Reads the song numbers into nummern, in file order. False after the message when the file is
// not a request file of this version, is damaged, holds another count of numbers than it says,
// or names a song the open database does not have; nummern is then unchanged. A file that
// requests nothing answers true with no numbers.
bool lies(const QString& pfad, std::vector<std::int32_t>& nummern);

} // namespace Anforderungsdatei
