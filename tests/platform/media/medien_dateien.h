#pragma once

// Media files made for tests: AVI files with one video stream and cursor files. Header only, so
// that the tests of the control library can build the same files.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <cstdint>
#include <vector>

namespace medien {

inline void u32(QByteArray& a, std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    a.append(b, 4);
}
inline void u16(QByteArray& a, std::uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    a.append(b, 2);
}

inline QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    u32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
    if (body.size() & 1) out.append('\0');
    return out;
}

inline QByteArray list(const char* kind, const char* type, const QByteArray& body) {
    return chunk(kind, QByteArray(type, 4) + body);
}

struct Avi {
    int width = 4;
    int height = 2;
    int bits = 8;
    std::uint32_t compression = 0; // 1 run-length 8 bits
    std::uint32_t rate = 10;
    std::uint32_t scale = 1;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::vector<QByteArray> frames;
    int formatWidth = -1; // the frame format's size when it differs from the file's
    int formatHeight = -1;
};

inline QByteArray aviBytes(const Avi& a) {
    QByteArray avih;
    u32(avih, 1000000 * a.scale / (a.rate ? a.rate : 1));
    for (int i = 0; i < 3; ++i) u32(avih, 0);
    u32(avih, static_cast<std::uint32_t>(a.frames.size()));
    u32(avih, 0);
    u32(avih, 1);
    u32(avih, 0);
    u32(avih, static_cast<std::uint32_t>(a.width));
    u32(avih, static_cast<std::uint32_t>(a.height));
    for (int i = 0; i < 4; ++i) u32(avih, 0);
    QByteArray strh("vids");
    strh += QByteArray(a.compression == 1 ? "mrle" : "DIB ", 4);
    for (int i = 0; i < 3; ++i) u32(strh, 0);
    u32(strh, a.scale);
    u32(strh, a.rate);
    u32(strh, 0);
    u32(strh, static_cast<std::uint32_t>(a.frames.size()));
    for (int i = 0; i < 3; ++i) u32(strh, 0);
    for (int i = 0; i < 4; ++i) u16(strh, 0);
    QByteArray strf;
    u32(strf, 40);
    u32(strf, static_cast<std::uint32_t>(a.formatWidth != -1 ? a.formatWidth : a.width));
    u32(strf, static_cast<std::uint32_t>(a.formatHeight != -1 ? a.formatHeight : a.height));
    u16(strf, 1);
    u16(strf, static_cast<std::uint16_t>(a.bits));
    u32(strf, a.compression);
    for (int i = 0; i < 3; ++i) u32(strf, 0);
    u32(strf, static_cast<std::uint32_t>(a.palette.size()));
    u32(strf, 0);
    for (std::uint32_t c : a.palette) u32(strf, c);
    const QByteArray hdrl =
        list("LIST", "hdrl", chunk("avih", avih) + list("LIST", "strl", chunk("strh", strh) + chunk("strf", strf)));
    QByteArray movi;
    for (const QByteArray& f : a.frames) movi += chunk(a.compression ? "00dc" : "00db", f);
    return list("RIFF", "AVI ", hdrl + list("LIST", "movi", movi));
}

// An uncompressed 8-bit AVI of n frames, w x h, whose frame i is filled with palette index i % 4.
inline QByteArray aviOfFrames(int n, int w = 4, int h = 2, std::uint32_t rate = 10, std::uint32_t scale = 1) {
    Avi a;
    a.width = w;
    a.height = h;
    a.rate = rate;
    a.scale = scale;
    a.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    const int stride = ((w * 8 + 31) / 32) * 4;
    for (int i = 0; i < n; ++i) a.frames.push_back(QByteArray(stride * h, static_cast<char>(i % 4)));
    return aviBytes(a);
}

// A cursor file of one 32 x 32 image (PNG inside) with the given hotspot.
inline QByteArray curBytes(const QImage& image, int hotX, int hotY) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    QByteArray out;
    u16(out, 0);
    u16(out, 2);
    u16(out, 1);
    out.append(static_cast<char>(image.width() & 0xFF));
    out.append(static_cast<char>(image.height() & 0xFF));
    out.append('\0');
    out.append('\0');
    u16(out, static_cast<std::uint16_t>(hotX));
    u16(out, static_cast<std::uint16_t>(hotY));
    u32(out, static_cast<std::uint32_t>(png.size()));
    u32(out, 22);
    return out + png;
}

} // namespace medien
