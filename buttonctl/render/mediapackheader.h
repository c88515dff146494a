#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

// The header that prefixes compressed media handed to the control from memory: "AMZ" and a 0
// byte, the media type code (16 bits), the size before compression and a second size (32 bits
// each, little-endian), then the zlib stream.
class CMediaPackHeader {
public:
    static constexpr int kSize = 14;

    std::int16_t type = -1;
    std::uint32_t size = 0;
    std::uint32_t secondSize = 0;
    // The stream after the header, inside the block given to Read (not owned).
    QByteArrayView data;

    // False for a block shorter than the header, a wrong magic, or a size before compression
    // beyond the payload limit.
    bool Read(QByteArrayView block);
    // The media bytes: the stream inflated, at most size + 100 bytes; nullopt for a damaged stream.
    std::optional<QByteArray> Inflate() const;
    void Reset();
};

// The index of the image writer for a MIME type (as "image/png"), or -1 when there is none; the
// writer's format name goes to format.
int GetEncoderClsid(const QByteArray& mimeType, QByteArray* format);
