#pragma once

#include <QString>

#include <cstdint>

// The ID3 version 1 tag at the end of an MP3 file (artist, title, ...) and the playing time
// from its first MPEG-1 Layer III frame header. The caller puts the path into MP3_Dateiname,
// calls a reader or the writer and takes the results from the globals. The readers never read
// beyond the end of a file and never fail by an exception.
namespace MP3_Tag {

extern QString MP3_Dateiname;

// The tag values: filled by lese_ID3_Tag, written by schreibe_ID3_Tag.
extern QString Tag_Titel;
extern QString Tag_Artist;
extern QString Tag_Album;
extern QString Tag_Jahr;
extern QString Tag_Kommentar;
extern std::uint8_t Tag_Genre;

// The playing time found by lese_MP3_Header: whole minutes, and the seconds beyond them.
extern std::int32_t MP3_Header_Wert_2;
extern std::int32_t MP3_Header_Wert_1;

// True when the file can be opened for reading.
bool MP3_Datei_existiert(const QString& pfad);

// Reads the tag into the tag values. False when the file cannot be read or its last 128 bytes
// do not begin with "TAG"; the tag values are then unchanged. Line breaks in the texts become
// blanks, so that a text always fits on one line of a data file.
bool lese_ID3_Tag();
// Writes the tag values into the file's tag, or appends a new tag when the file has none (also
// to a file shorter than a tag). Texts are cut or filled with blanks to their fields.
bool schreibe_ID3_Tag();
// Finds the first frame in the first 5000 bytes and computes the playing time from the file
// length and the bit rate (for a Xing header: from its frame count). False, with minutes and
// seconds unchanged, when there is no frame or no time can be computed.
bool lese_MP3_Header();

// What lese_ID3_Tag and lese_MP3_Header do, one after the other, with one opening of the file.
struct Ergebnis {
    bool Tag = false;
    bool Header = false;
    std::int64_t Laenge = -1; // the file length; -1 when the file cannot be read
};
Ergebnis lese_Tag_und_Header();

// Empties every global of this module.
void reset();

} // namespace MP3_Tag
