#pragma once

// Offsets and little-endian access of the fields of a packed bitmap's 40-byte information
// header; shared by the source files of CDIB.

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

namespace dib_layout {

constexpr int kSize = 0;
constexpr int kWidth = 4;
constexpr int kHeight = 8;
constexpr int kPlanes = 12;
constexpr int kBitCount = 14;
constexpr int kCompression = 16;
constexpr int kSizeImage = 20;
constexpr int kXPelsPerMeter = 24;
constexpr int kYPelsPerMeter = 28;
constexpr int kClrUsed = 32;
constexpr int kClrImportant = 36;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

template <class T> T get(const char* p, int offset) { return qFromLittleEndian<T>(p + offset); }
template <class T> void put(char* p, int offset, T v) { qToLittleEndian<T>(v, p + offset); }

inline qint64 rowBytes(qint64 width, int bitCount) { return ((bitCount * width + 31) / 32) * 4; }

} // namespace dib_layout
