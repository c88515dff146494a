#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace media {

// Results of opening an AVI file, with the values the old AVI file library reported.
constexpr std::uint32_t AVI_OK = 0;
constexpr std::uint32_t AVIERR_BADFORMAT = 0x80044066u;
constexpr std::uint32_t AVIERR_MEMORY = 0x80044067u;
constexpr std::uint32_t AVIERR_FILEREAD = 0x8004406Du;
constexpr std::uint32_t AVIERR_FILEOPEN = 0x8004406Fu;
// A frame format whose size is not the file's: the load cannot go on.
constexpr std::uint32_t AVIERR_FRAMESIZE = 0x80044070u;

// The first video stream of an AVI (RIFF) file, decoded. Every frame is a complete picture in
// the layout of a packed bitmap's pixels: rows bottom-up, each padded to 4 bytes, at the depth of
// the format (run-length frames come out at 8 or 4 bits).
struct AviVideo {
    int width = 0; // of the file (main header)
    int height = 0;
    std::uint32_t scale = 0;
    std::uint32_t rate = 0;
    std::uint32_t length = 0; // frames the stream announces
    int bitCount = 0;
    // The 40-byte information header (height positive, no compression) and the colour table.
    QByteArray format;
    std::vector<QByteArray> frames;

    // Milliseconds per frame. The integer form 1000 / (rate / scale) of old is kept where it is
    // defined; a rate below the scale (less than one frame a second) or a rate of 0 does not
    // divide by zero but gives the real duration, at most one minute.
    int frameDelay() const;
};

// Reads at most maxFrames frames. Answers AVI_OK, AVIERR_BADFORMAT for anything that is not a
// readable uncompressed or run-length (8 and 4 bits) video, AVIERR_MEMORY for sizes beyond
// reason and, before any frame is decoded, when the frames to be read would take more at four bytes
// per pixel than the data of their chunks pays for (FrameBudget of framebudget.h, never more than
// maxBytes), AVIERR_FRAMESIZE when the frame format's size is not the file's.
std::uint32_t readAvi(QByteArrayView bytes, int maxFrames, qint64 maxBytes, AviVideo& out);
// The same for a file; AVIERR_FILEOPEN / AVIERR_FILEREAD when it cannot be opened or read.
std::uint32_t readAviFile(const QString& path, int maxFrames, qint64 maxBytes, AviVideo& out);

} // namespace media
