#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// MP3 files for tests and benchmarks: MPEG-1 Layer III frames that decoders play as silence,
// Xing frames and ID3 version 1 tags.
namespace testhilfen {

// The header of a frame at 128 kbit/s and 44100 Hz, joint stereo, without CRC.
inline const QByteArray Kopf_128k = QByteArrayLiteral("\xFF\xFB\x90\x64");

// The length in bytes of a frame with this header (MPEG-1 Layer III); 0 for a free or invalid
// bit rate or sample rate.
int Rahmenlaenge(const QByteArray& kopf);
// Frames of silence: each is the header followed by zero side information and no main data.
QByteArray stille_Rahmen(int anzahl, const QByteArray& kopf = Kopf_128k);
// One frame whose side information is followed by a Xing header with the frame count.
QByteArray Xing_Rahmen(std::uint32_t rahmen, const QByteArray& kopf = Kopf_128k);

// The fields of an ID3 version 1 tag as raw bytes; each is cut or filled with NUL bytes to its
// width.
struct ID3v1 {
    QByteArray Titel;
    QByteArray Artist;
    QByteArray Album;
    QByteArray Jahr;
    QByteArray Kommentar;
    std::uint8_t Genre = 0;
};
QByteArray ID3v1_Tag(const ID3v1& tag);

// Writes a file of exactly laenge bytes: anfang at its start, ende at its end, zero bytes
// between them (left as a hole, so that large files cost no space). False on an error.
bool schreibe_MP3(const QString& pfad, const QByteArray& anfang, std::int64_t laenge, const QByteArray& ende = {});

} // namespace testhilfen
