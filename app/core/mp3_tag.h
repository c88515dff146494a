#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The ID3 version 1 tag at the end of an MP3 file (artist, title, ...) and the playing time
// from its first MPEG-1 Layer III frame header. Each reader takes the path and answers what it
// found; the writer takes the path and the tag. The readers never read beyond the end of a file
// and never fail by an exception.
namespace MP3_Tag {

// The values of a tag. Line breaks in the texts become blanks when they are read, so that a text
// always fits on one line of a data file.
struct Tag {
    QString Titel;
    QString Artist;
    QString Album;
    QString Jahr;
    QString Kommentar;
    std::uint8_t Genre = 0;
    bool operator==(const Tag&) const = default;
};

// A playing time: whole minutes, and the seconds beyond them.
struct Spielzeit {
    std::int32_t Minuten = 0;
    std::int32_t Sekunden = 0;
    bool operator==(const Spielzeit&) const = default;
};

// True when the file can be opened for reading.
bool MP3_Datei_existiert(const QString& pfad);

// The tag of the file; nothing when the file cannot be read or its last 128 bytes do not begin
// with "TAG".
std::optional<Tag> lese_ID3_Tag(const QString& pfad);
// Writes the tag into the file's tag, or appends a new tag when the file has none (also to a file
// shorter than a tag). Texts are cut or filled with blanks to their fields.
bool schreibe_ID3_Tag(const QString& pfad, const Tag& tag);
// Finds the first frame in the first 5000 bytes and computes the playing time from the file
// length and the bit rate (for a Xing header: from its frame count). Nothing when there is no
// frame or no time can be computed.
std::optional<Spielzeit> lese_MP3_Header(const QString& pfad);

// What lese_ID3_Tag and lese_MP3_Header find, with one opening of the file.
struct Ergebnis {
    std::optional<MP3_Tag::Tag> Tag;
    std::optional<MP3_Tag::Spielzeit> Spielzeit;
    std::int64_t Laenge = -1; // the file length; -1 when the file cannot be read
};
Ergebnis lese_Tag_und_Header(const QString& pfad);

} // namespace MP3_Tag
