/*
 * Holds a picture as one packed block, header, masks or colour table, then pixel rows, and
 * creates, edits, converts and draws it. Rows are stored bottom up, so code that meets a QImage
 * flips them with h - 1 - y. A new block enters through Adopt, which renews the cached image size
 * and palette, while the accessors read the header each time. Drawing goes through CreateBitmap
 * and Qt, and StretchTo brings the result back with CreateFromBitmap. RawPixel and SetRawPixel
 * check neither validity nor range, so their callers have to.
 */
#include "buttonctl/render/dib.h"

#include "buttonctl/render/dib_layout.h"
#include "platform/forms/msgbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>

using namespace dib_layout;

namespace {

// Colour-table entries are stored blue first; colours are red first.
COLORREF entryToColor(std::uint32_t entry) {
    // The entry 0x00FF0000 is pure red and becomes the colour 0x000000FF.
    return RGB(static_cast<int>((entry >> 16) & 0xFF), static_cast<int>((entry >> 8) & 0xFF),
               static_cast<int>(entry & 0xFF));
}
std::uint32_t colorToEntry(COLORREF c) {
    return static_cast<std::uint32_t>(GetBValue(c)) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           (static_cast<std::uint32_t>(GetRValue(c)) << 16);
}
// Keeps the top five bits of each channel, red in bits 10 to 14: RGB(255, 128, 8) becomes 0x7C00 +
// 0x0200 + 1 = 0x7E01.
std::uint16_t to555(COLORREF c) {
    return static_cast<std::uint16_t>(((GetRValue(c) & 0xF8) << 7) | ((GetGValue(c) & 0xF8) << 2) |
                                      (GetBValue(c) >> 3));
}
// The three lost bits come back as zero, so white returns as 248 per channel, not 255.
COLORREF from555(std::uint32_t v) {
    return RGB(static_cast<int>(((v >> 10) & 31) << 3), static_cast<int>(((v >> 5) & 31) << 3),
               static_cast<int>((v & 31) << 3));
}
QRgb colorToQRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF qRgbToColor(QRgb q) { return RGB(qRed(q), qGreen(q), qBlue(q)); }

bool validDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// A 16- or 32-bit channel mask reduced to 8 bits: the top 8 bits of a wider run, a narrower run
// moved up. Answers false for a mask that is not one run of bits.
struct Channel {
    int shift = 0;
    int width = 0;
};
// Finds the lowest set bit and the end of its run, then compares the whole mask with that run to
// detect gaps. 0x07E0 gives shift 5 and width 6; 0x0505 has a run of one bit with more bits above
// it and is rejected.
bool channelOf(std::uint32_t mask, Channel& out) {
    if (mask == 0) return false;
    int lo = 0;
    while (!((mask >> lo) & 1u)) ++lo;
    int hi = lo;
    while (hi < 31 && ((mask >> (hi + 1)) & 1u)) ++hi;
    // A full 32-bit run has its own case because shifting a 32-bit value by 32 is undefined.
    if ((mask >> lo) != ((hi - lo == 31) ? 0xFFFFFFFFu : ((1u << (hi - lo + 1)) - 1u))) return false;
    out.shift = lo;
    out.width = hi - lo + 1;
    return true;
}
int channelValue(std::uint32_t pixel, const Channel& c) {
    const std::uint32_t v = (pixel >> c.shift) & ((c.width >= 32) ? 0xFFFFFFFFu : ((1u << c.width) - 1u));
    // A 10-bit 1023 becomes 255, a 5-bit 31 becomes 248.
    return c.width > 8 ? static_cast<int>(v >> (c.width - 8)) : static_cast<int>(v << (8 - c.width));
}

} // namespace

CDIB::CDIB(bool borrowed) : m_bBorrowed(borrowed ? 1 : 0) {}

CDIB::CDIB(const CDIB& other) : CBlob() { Copy(other); }

CDIB& CDIB::operator=(const CDIB& other) {
    if (this != &other) Copy(other);
    return *this;
}

// --- fixed tables ---

std::vector<COLORREF> CDIB::FixedColorTable(int count) {
    // 2, 16 and 256 are the full tables of 1, 4 and 8 bits. Any other count, such as the 0
    // CreateEmpty passes for deeper pictures, gives an empty table.
    if (count == 2) return {RGB(0, 0, 0), RGB(255, 255, 255)};
    if (count == 16)
        return {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    if (count == 256) return FallbackPalette();
    return {};
}

// Four blues by eight greens by eight reds, red changing fastest, so an entry sits at b * 64 + g *
// 8 + r: index 77 is RGB(160, 32, 64). The brightest entry is RGB(224, 224, 192).
std::vector<COLORREF> CDIB::FallbackPalette() {
    std::vector<COLORREF> out;
    out.reserve(256);
    for (int b = 0; b < 4; ++b)
        for (int g = 0; g < 8; ++g)
            for (int r = 0; r < 8; ++r) out.push_back(RGB(r * 32, g * 32, b * 64));
    return out;
}

// Smallest squared distance over the three channels; on a tie the lower index wins. An empty table
// also answers 0, so a caller that indexes with the result must rule that out first, as
// MapToPalette does.
int CDIB::NearestIndex(const std::vector<COLORREF>& table, COLORREF color) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < table.size(); ++i) {
        const int dr = GetRValue(table[i]) - GetRValue(color), dg = GetGValue(table[i]) - GetGValue(color),
                  db = GetBValue(table[i]) - GetBValue(color);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// --- header access ---

int CDIB::Width() const { return IsValid() ? get<std::int32_t>(m_dib.constData(), kWidth) : 0; }
int CDIB::Height() const { return IsValid() ? get<std::int32_t>(m_dib.constData(), kHeight) : 0; }
int CDIB::BitCount() const { return IsValid() ? get<std::uint16_t>(m_dib.constData(), kBitCount) : 0; }
std::uint32_t CDIB::Compression() const { return IsValid() ? get<std::uint32_t>(m_dib.constData(), kCompression) : 0; }
int CDIB::RowBytes() const { return static_cast<int>(rowBytes(Width(), BitCount())); }

int CDIB::NumColors() const {
    if (!IsValid()) return 0;
    const auto used = get<std::uint32_t>(m_dib.constData(), kClrUsed);
    // A count in the header wins. Zero means the full table up to 8 bits, 256 entries at 8 bits
    // for instance, and no table above that.
    if (used) return static_cast<int>(used);
    return BitCount() <= 8 ? 1 << BitCount() : 0;
}

// With kBiBitfields three 4-byte channel masks stand between the header and the colour table.
int CDIB::TableBytes() const { return (Compression() == kBiBitfields ? 12 : 0) + 4 * NumColors(); }

// Points into m_dib, so it is good just until the block is replaced or modified.
const std::uint32_t* CDIB::ColorTable() const {
    return reinterpret_cast<const std::uint32_t*>(m_dib.constData() + kHeaderSize +
                                                  (Compression() == kBiBitfields ? 12 : 0));
}

std::vector<COLORREF> CDIB::TableColors() const {
    std::vector<COLORREF> out;
    const int n = NumColors();
    out.reserve(static_cast<size_t>(n));
    const char* table = m_dib.constData() + kHeaderSize + (Compression() == kBiBitfields ? 12 : 0);
    for (int i = 0; i < n; ++i) out.push_back(entryToColor(get<std::uint32_t>(table, 4 * i)));
    return out;
}

// The non-const data() detaches a block shared with another CDIB, so writing through this pointer
// does not change the picture it was copied from. The pointer must be fetched again after m_dib is
// replaced.
std::uint8_t* CDIB::Bits() { return reinterpret_cast<std::uint8_t*>(m_dib.data()) + kHeaderSize + TableBytes(); }
const std::uint8_t* CDIB::Bits() const {
    return reinterpret_cast<const std::uint8_t*>(m_dib.constData()) + kHeaderSize + TableBytes();
}

// The order counts: Width, BitCount and Height read the new block, so it has to be in place before
// the size and palette are derived from it.
void CDIB::Adopt(QByteArray packed) {
    m_keptSource.clear();
    m_dib = std::move(packed);
    // Taken from the dimensions, not from the size field in the header; SetBits and IsEqual use it
    // as their byte count.
    m_imageSize = static_cast<std::uint32_t>(rowBytes(Width(), BitCount()) * Height());
    m_palette = CreateDIBPalette(false);
}

// --- creation ---

bool CDIB::CreateEmpty(int width, int height, int bitCount, COLORREF fill) {
    // The sides are limited before they are multiplied, and the image size is tested in 64 bits
    // before anything is allocated.
    if (!validDepth(bitCount) || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    const qint64 imageSize = rowBytes(width, bitCount) * height;
    if (imageSize > kMaxImageSize) return false;
    const int colors = bitCount <= 8 ? 1 << bitCount : 0;
    // Zeroed, so header fields not written below, such as the compression, read as 0 and so do the
    // pixels.
    QByteArray block(static_cast<qsizetype>(imageSize + 4 * colors + kHeaderSize), '\0');
    char* h = block.data();
    put<std::uint32_t>(h, kSize, kHeaderSize);
    put<std::int32_t>(h, kWidth, width);
    put<std::int32_t>(h, kHeight, height);
    put<std::uint16_t>(h, kPlanes, 1);
    put<std::uint16_t>(h, kBitCount, static_cast<std::uint16_t>(bitCount));
    put<std::uint32_t>(h, kSizeImage, static_cast<std::uint32_t>(imageSize));
    put<std::uint32_t>(h, kClrUsed, static_cast<std::uint32_t>(colors));
    put<std::uint32_t>(h, kClrImportant, static_cast<std::uint32_t>(colors));
    const std::vector<COLORREF> table = FixedColorTable(colors);
    for (int i = 0; i < colors; ++i) put<std::uint32_t>(h, kHeaderSize + 4 * i, colorToEntry(table[size_t(i)]));
    char* bits = h + kHeaderSize + 4 * colors;
    // The fill is applied at 1, 4 and 16 bits; at 8, 24 and 32 bits the pixels keep their zero
    // bytes.
    if (bitCount == 1) {
        if (NearestIndex(table, fill) == 1) std::memset(bits, 0xFF, static_cast<size_t>(imageSize));
    } else if (bitCount == 4) {
        const int index = NearestIndex(table, fill);
        // One byte holds two pixels, so the index goes into both halves: index 7 gives 0x77.
        std::memset(bits, (index << 4) | index, static_cast<size_t>(imageSize));
    } else if (bitCount == 16) {
        const std::uint16_t v = to555(fill);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                put<std::uint16_t>(bits, static_cast<int>(y * rowBytes(width, 16) + 2 * x), v);
    }
    Adopt(std::move(block));
    return true;
}

bool CDIB::CreateFromBitmap(const QImage& bitmap, const std::vector<COLORREF>* colorTable) {
    int depth = bitmap.depth();
    // Rounded up to the next depth the overload accepts; anything above 16 becomes 24, because 32
    // is refused there.
    depth = depth <= 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : depth <= 16 ? 16 : 24;
    return CreateFromBitmap(bitmap, depth, colorTable);
}

bool CDIB::CreateFromBitmap(const QImage& bitmap, int bitCount, const std::vector<COLORREF>* colorTable) {
    if (bitmap.isNull() || bitCount == 32 || !validDepth(bitCount)) return false;
    // Built in a local and taken over at the end, so a failure leaves this picture unchanged.
    CDIB out;
    if (!out.CreateEmpty(bitmap.width(), bitmap.height(), bitCount, RGB(255, 255, 255))) return false;
    std::vector<COLORREF> table;
    if (bitCount <= 8) {
        // The caller's table comes first, then the picture's own if it fits the depth, then the
        // fixed one.
        if (colorTable) {
            table = *colorTable;
        } else if (bitmap.colorCount() > 0 && bitmap.colorCount() <= (1 << bitCount)) {
            for (QRgb c : bitmap.colorTable()) table.push_back(qRgbToColor(c));
        } else {
            table = FixedColorTable(1 << bitCount);
        }
        // Cut before the search below, so that no index needs more bits than a pixel has. Entries
        // missing from a shorter table keep the fixed colours of CreateEmpty, but the search does
        // not see them.
        if (table.size() > static_cast<size_t>(1 << bitCount)) table.resize(static_cast<size_t>(1 << bitCount));
        out.SetColorTable(table);
    }
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    // Remembers the table index of each distinct colour, since a search walks the whole table. The
    // last key and index skip even the lookup along a run of equal pixels.
    QHash<QRgb, int> nearest;
    for (int y = 0; y < h; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* row = out.Row(h - 1 - y);
        if (bitCount == 24) {
            for (int x = 0; x < w; ++x) {
                row[3 * x] = static_cast<std::uint8_t>(qBlue(src[x]));
                row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(src[x]));
                row[3 * x + 2] = static_cast<std::uint8_t>(qRed(src[x]));
            }
        } else if (bitCount == 16) {
            for (int x = 0; x < w; ++x)
                put<std::uint16_t>(reinterpret_cast<char*>(row), 2 * x, to555(qRgbToColor(src[x])));
        } else {
            QRgb lastKey = 0;
            int lastIndex = -1;
            for (int x = 0; x < w; ++x) {
                // Forced opaque, so pixels that differ merely in the unused top byte share one
                // cache entry.
                const QRgb key = src[x] | 0xFF000000u;
                if (key != lastKey || lastIndex < 0) {
                    auto it = nearest.constFind(key);
                    if (it == nearest.constEnd()) it = nearest.insert(key, NearestIndex(table, qRgbToColor(key)));
                    lastKey = key;
                    lastIndex = *it;
                }
                SetPixelIndex(static_cast<COLORREF>(lastIndex), row, x, bitCount);
            }
        }
    }
    ReplacePicture(out);
    return true;
}

QImage CDIB::CreateBitmap() const {
    if (!IsValid()) return {};
    const int w = Width(), h = Height(), depth = BitCount();
    if (depth == 1) {
        QImage img(w, h, QImage::Format_Mono);
        const std::vector<COLORREF> table = TableColors();
        QList<QRgb> qt;
        // A table with fewer than two entries is filled up with black, so both pixel values have a
        // colour.
        for (int i = 0; i < 2; ++i) qt.append(colorToQRgb(i < static_cast<int>(table.size()) ? table[size_t(i)] : 0));
        img.setColorTable(qt);
        // Copies just the bytes that hold pixels, because the row length of the QImage need not
        // match the stored one.
        const int n = (w + 7) / 8;
        for (int y = 0; y < h; ++y) std::memcpy(img.scanLine(y), Row(h - 1 - y), static_cast<size_t>(n));
        return img;
    }
    QImage img(w, h, QImage::Format_RGB32);
    const std::vector<COLORREF> table = TableColors();
    // Without masks 16-bit pixels are read as 5-5-5 and 32-bit pixels as 8-8-8.
    Channel cr{10, 5}, cg{5, 5}, cb{0, 5};
    if (depth == 32) cr = {16, 8}, cg = {8, 8}, cb = {0, 8};
    if (Compression() == kBiBitfields) {
        const char* masks = m_dib.constData() + kHeaderSize;
        Channel r, g, b;
        // The defaults are replaced when all three masks are usable, never one channel at a time.
        if (channelOf(get<std::uint32_t>(masks, 0), r) && channelOf(get<std::uint32_t>(masks, 4), g) &&
            channelOf(get<std::uint32_t>(masks, 8), b))
            cr = r, cg = g, cb = b;
    }
    for (int y = 0; y < h; ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
        const std::uint8_t* row = Row(h - 1 - y);
        if (depth == 24) {
            for (int x = 0; x < w; ++x) dst[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        } else if (depth == 16 || depth == 32) {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = depth == 16 ? get<std::uint16_t>(reinterpret_cast<const char*>(row), 2 * x)
                                                    : get<std::uint32_t>(reinterpret_cast<const char*>(row), 4 * x);
                dst[x] = qRgb(channelValue(v, cr), channelValue(v, cg), channelValue(v, cb));
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t index = RawPixel(x, h - 1 - y);
                // An index beyond a short colour table is painted black.
                dst[x] = index < table.size() ? colorToQRgb(table[index]) : qRgb(0, 0, 0);
            }
        }
    }
    return img;
}

// Swaps the picture alone: the two settings and the resolutions stay, whereas Copy takes those
// over as well.
void CDIB::ReplacePicture(const CDIB& other) {
    m_bBorrowed = 0;
    Adopt(other.m_dib);
}

// Frees first, so copying from an empty bitmap leaves this one empty while the settings still come
// across. The block is shared with the source until one of them writes to it.
void CDIB::Copy(const CDIB& other) {
    if (this == &other) return;
    Free();
    if (other.IsValid()) Adopt(other.m_dib);
    m_nFirstSetting = other.m_nFirstSetting;
    m_nSecondSetting = other.m_nSecondSetting;
    m_xResolution = other.m_xResolution;
    m_yResolution = other.m_yResolution;
}

void CDIB::Free() {
    // A borrowed bitmap belongs to someone else; only the flag is dropped.
    m_bBorrowed = 0;
    m_keptSource.clear();
    m_dib.clear();
    m_palette.clear();
    m_imageSize = 0;
}

bool CDIB::IsEqual(const CDIB& other) const {
    // Two empty bitmaps are equal; an empty and a filled one are not.
    if (!IsValid() || !other.IsValid()) return IsValid() == other.IsValid();
    // The sizes are compared before the pixels because m_imageSize bounds the read in both blocks.
    return std::memcmp(m_dib.constData(), other.m_dib.constData(), 32) == 0 && m_imageSize == other.m_imageSize &&
           std::memcmp(Bits(), other.Bits(), m_imageSize) == 0;
}

// --- pixels ---

std::uint32_t CDIB::RawPixel(int x, int y) const {
    // y counts stored rows, with 0 at the bottom of the picture.
    const std::uint8_t* row = Row(y);
    switch (BitCount()) {
    // The leftmost pixel is the highest bit: x = 10 is byte 1, shifted right by 5. At 4 bits the
    // even x is the upper half of the byte.
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1u;
    case 4: return x % 2 ? row[x / 2] & 0x0Fu : row[x / 2] >> 4;
    case 8: return row[x];
    case 16: return get<std::uint16_t>(reinterpret_cast<const char*>(row), 2 * x);
    case 24: return row[3 * x] | (row[3 * x + 1] << 8) | (static_cast<std::uint32_t>(row[3 * x + 2]) << 16);
    default: return get<std::uint32_t>(reinterpret_cast<const char*>(row), 4 * x);
    }
}

void CDIB::SetRawPixel(int x, int y, std::uint32_t value) {
    std::uint8_t* row = Row(y);
    switch (BitCount()) {
    case 16: put<std::uint16_t>(reinterpret_cast<char*>(row), 2 * x, static_cast<std::uint16_t>(value)); break;
    case 24:
        row[3 * x] = static_cast<std::uint8_t>(value);
        row[3 * x + 1] = static_cast<std::uint8_t>(value >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(value >> 16);
        break;
    case 32: put<std::uint32_t>(reinterpret_cast<char*>(row), 4 * x, value); break;
    // Depths 1, 4 and 8 arrive here, where SetPixelIndex takes the value as an index.
    default: SetPixelIndex(value, row, x, BitCount()); break;
    }
}

// The 64-bit result keeps -1, for a position outside the picture, apart from any 32-bit value.
// From 8 bits up the answer is a colour; at 1 and 4 bits it is the bare index, which SetPixel
// takes in the same form.
std::int64_t CDIB::GetPixel(int x, int y) const {
    if (!IsValid() || x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
    const std::uint32_t raw = RawPixel(x, y);
    switch (BitCount()) {
    case 8: return raw < static_cast<std::uint32_t>(NumColors()) ? entryToColor(ColorTable()[raw]) : 0;
    case 16: return from555(raw);
    case 24:
    case 32: return entryToColor(raw & 0xFFFFFFu);
    default: return raw;
    }
}

void CDIB::SetPixel(int x, int y, COLORREF value) {
    if (!IsValid() || x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    switch (BitCount()) {
    case 8: {
        const int index = FindColorIndex(m_dib, NumColors(), value);
        // Without an exact match in the table the low byte of the value serves as the index:
        // 0x000105 writes index 5.
        SetRawPixel(x, y, index >= 0 ? static_cast<std::uint32_t>(index) : value & 0xFF);
        break;
    }
    case 16: SetRawPixel(x, y, to555(value)); break;
    case 24:
    case 32: SetRawPixel(x, y, colorToEntry(value)); break;
    default: SetRawPixel(x, y, value); break;
    }
}

// The value is an index at 1, 4 and 8 bits but a colour at 16 and 24; at 32 bits nothing is
// written. Neighbours sharing the byte keep their bits.
void CDIB::SetPixelIndex(COLORREF value, std::uint8_t* row, int position, int bitCount) {
    switch (bitCount) {
    case 1: {
        const std::uint8_t bit = static_cast<std::uint8_t>(0x80u >> (position % 8));
        row[position / 8] = static_cast<std::uint8_t>(value ? row[position / 8] | bit : row[position / 8] & ~bit);
        break;
    }
    case 4: {
        std::uint8_t& b = row[position / 2];
        b = position % 2 ? static_cast<std::uint8_t>((b & 0xF0) | (value & 0x0F))
                         : static_cast<std::uint8_t>((b & 0x0F) | ((value & 0x0F) << 4));
        break;
    }
    case 8: row[position] = static_cast<std::uint8_t>(value); break;
    case 16: put<std::uint16_t>(reinterpret_cast<char*>(row), 2 * position, to555(value)); break;
    case 24:
        row[3 * position] = static_cast<std::uint8_t>(GetBValue(value));
        row[3 * position + 1] = static_cast<std::uint8_t>(GetGValue(value));
        row[3 * position + 2] = static_cast<std::uint8_t>(GetRValue(value));
        break;
    default: break;
    }
}

void CDIB::SetBits(const std::uint8_t* bits, int value) {
    if (!IsValid() || !bits) return;
    // The source must supply m_imageSize bytes, laid out in rows like this picture's own.
    std::memcpy(Bits(), bits, m_imageSize);
    m_nFirstSetting = value;
}

void CDIB::SetColorTable(const std::vector<COLORREF>& table) {
    if (!IsValid()) return;
    // Writes no more entries than the block has room for; a shorter table leaves the remaining
    // entries as they are.
    const int n = std::min(static_cast<int>(table.size()), NumColors());
    char* t = m_dib.data() + kHeaderSize + (Compression() == kBiBitfields ? 12 : 0);
    for (int i = 0; i < n; ++i) put<std::uint32_t>(t, 4 * i, colorToEntry(table[size_t(i)]));
    // m_palette is a copy of the table, so it has to be renewed with it.
    m_palette = CreateDIBPalette(false);
}

// Horizontal positions and the width are bytes, vertical ones are rows. Clipping moves both starts
// together: x = -3 with 10 bytes from srcX = 0 becomes 7 bytes from srcX = 3 to x = 0.
void CDIB::CopyRect(CDIB& target, int x, int y, int widthBytes, int rows, int srcX, int srcY, int key) const {
    if (!IsValid() || !target.IsValid()) return;
    // Clip the block to both pictures so that no byte outside either is touched.
    if (x < 0) widthBytes += x, srcX -= x, x = 0;
    // Runs after the clip of x and can only raise it, so afterwards neither start is negative. The
    // limits on the right come last because they need the final starts.
    if (srcX < 0) widthBytes += srcX, x -= srcX, srcX = 0;
    if (y < 0) rows += y, srcY -= y, y = 0;
    if (srcY < 0) rows += srcY, y -= srcY, srcY = 0;
    widthBytes = std::min({widthBytes, target.RowBytes() - x, RowBytes() - srcX});
    rows = std::min({rows, target.Height() - y, Height() - srcY});
    if (widthBytes <= 0 || rows <= 0) return;
    for (int r = 0; r < rows; ++r) {
        const std::uint8_t* from = Row(srcY + r) + srcX;
        std::uint8_t* to = target.Row(y + r) + x;
        // Any key other than -1 names a byte value that is left out, so the target shows through
        // there. The test is per byte, which equals a pixel at 8 bits.
        if (key == -1) {
            std::memcpy(to, from, static_cast<size_t>(widthBytes));
        } else {
            for (int i = 0; i < widthBytes; ++i)
                if (from[i] != key) to[i] = from[i];
        }
    }
}

// Works on any packed block, not just one held by a CDIB. A 12-byte header is the old core form,
// whose table entries have three bytes instead of four and which has no masks.
int CDIB::FindColorIndex(QByteArrayView packed, int count, COLORREF color) {
    if (packed.size() < 4) return -1;
    const auto headerSize = get<std::uint32_t>(packed.data(), kSize);
    const bool core = headerSize == 12;
    const int entry = core ? 3 : 4;
    qsizetype at = headerSize;
    if (!core && packed.size() >= kHeaderSize && get<std::uint32_t>(packed.data(), kCompression) == kBiBitfields)
        at += 12;
    for (int i = 0; i < count; ++i) {
        const qsizetype p = at + static_cast<qsizetype>(entry) * i;
        // count may promise more entries than the block holds, so the search ends with the data.
        if (p + 3 > packed.size()) break;
        const auto* e = reinterpret_cast<const std::uint8_t*>(packed.data() + p);
        if (RGB(e[2], e[1], e[0]) == (color & 0xFFFFFFu)) return i;
    }
    return -1;
}

void CDIB::MapPixels(const std::function<COLORREF(COLORREF)>& map) {
    if (!IsValid()) return;
    // With a colour table it is enough to change the entries: map runs once per entry and the
    // pixels stay untouched. Deeper pictures call it once per pixel, so map should depend on the
    // colour alone.
    if (BitCount() <= 8) {
        std::vector<COLORREF> table = TableColors();
        for (COLORREF& c : table) c = map(c);
        SetColorTable(table);
        return;
    }
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) SetPixel(x, y, map(static_cast<COLORREF>(GetPixel(x, y))));
}

// --- palette ---

std::vector<COLORREF> CDIB::CreateDIBPalette(bool paletteScreen) const {
    if (!IsValid()) return {};
    // A colour table is the palette. Without one the frequent colours are counted just for a
    // palette screen; Adopt passes false, so taking over a large picture does not scan its pixels.
    if (NumColors() > 0) return TableColors();
    const int depth = BitCount();
    if (!paletteScreen || (depth != 16 && depth != 24 && depth != 32)) return FallbackPalette();

    Channel cr{10, 5}, cg{5, 5}, cb{0, 5};
    if (depth == 32) cr = {16, 8}, cg = {8, 8}, cb = {0, 8};
    if (depth != 24 && Compression() == kBiBitfields) {
        const char* masks = m_dib.constData() + kHeaderSize;
        // A mask with gaps cannot be reduced to a shift and a width, so the pixels are not counted
        // at all.
        if (!channelOf(get<std::uint32_t>(masks, 0), cr) || !channelOf(get<std::uint32_t>(masks, 4), cg) ||
            !channelOf(get<std::uint32_t>(masks, 8), cb)) {
            forms::MsgBox(
                QStringLiteral("These DWORD masks look strange!\n\nI'm going to substitute a halftone palette."),
                forms::vbInformation, QStringLiteral("Problem?"));
            return FallbackPalette();
        }
    }
    ColorHistogram histogram = CreateColorHistogram();
    if (!histogram) return FallbackPalette();
    for (int y = 0; y < Height(); ++y) {
        const std::uint8_t* row = Row(y);
        for (int x = 0; x < Width(); ++x) {
            std::uint8_t bgr[3];
            if (depth == 24) {
                std::memcpy(bgr, row + 3 * x, 3);
            } else {
                const std::uint32_t v = RawPixel(x, y);
                // Put in blue, green, red order, as AddColorToHistogram expects and 24-bit rows
                // already are.
                bgr[0] = static_cast<std::uint8_t>(channelValue(v, cb));
                bgr[1] = static_cast<std::uint8_t>(channelValue(v, cg));
                bgr[2] = static_cast<std::uint8_t>(channelValue(v, cr));
            }
            AddColorToHistogram(histogram.get(), bgr);
        }
    }
    std::array<std::uint32_t, 256> entries{};
    // A picture with fewer than 256 distinct keys fills the remaining places with uncounted ones
    // in key order.
    BuildPopularityPalette(histogram.get(), entries.data(), 256);
    std::vector<COLORREF> out;
    out.reserve(256);
    for (std::uint32_t e : entries) out.push_back(entryToColor(e));
    return out;
}

// Up to 8 bits the indexes are rewritten and the table replaced; from 16 bits each pixel gets the
// nearest palette colour. A 1-bit picture is left alone.
void CDIB::MapToPalette(const std::vector<COLORREF>& palette) {
    if (!IsValid() || palette.empty()) return;
    const int depth = BitCount();
    if (depth == 4 || depth == 8) {
        const std::vector<COLORREF> old = TableColors();
        std::vector<std::uint32_t> remap(old.size());
        // Worked out once per old entry, and before the table is replaced, because the old colours
        // decide where each index goes.
        for (size_t i = 0; i < old.size(); ++i) remap[i] = static_cast<std::uint32_t>(NearestIndex(palette, old[i]));
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                const std::uint32_t index = RawPixel(x, y);
                SetRawPixel(x, y, index < remap.size() ? remap[index] : 0);
            }
        // Has the size of the existing table, since the block cannot grow here; places the palette
        // does not fill become black.
        std::vector<COLORREF> table(static_cast<size_t>(NumColors()), 0);
        std::copy_n(palette.begin(), std::min(palette.size(), table.size()), table.begin());
        SetColorTable(table);
    } else if (depth >= 16) {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                SetPixel(x, y, palette[size_t(NearestIndex(palette, static_cast<COLORREF>(GetPixel(x, y))))]);
    }
}

// --- drawing ---

void CDIB::Draw(QPainter& painter, int x, int y) const {
    if (IsValid()) painter.drawImage(x, y, CreateBitmap());
}

void CDIB::StretchDraw(QPainter& painter, const QRect& target, const QRect& source) const {
    if (!IsValid() || target.isEmpty() || source.isEmpty()) return;
    // source counts from the top, because CreateBitmap has already turned the rows over.
    painter.drawImage(target, CreateBitmap(), source);
}

void CDIB::StretchDrawAnd(QPainter& painter, const QRect& target, const QRect& source) const {
    if (!IsValid() || target.isEmpty() || source.isEmpty()) return;
    const auto mode = painter.compositionMode();
    // Combines the bits of source and target: white in the source keeps the target, black turns it
    // black. The painter's former mode is put back afterwards.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(target, CreateBitmap().convertToFormat(QImage::Format_RGB32), source);
    painter.setCompositionMode(mode);
}

bool CDIB::StretchTo(CDIB& target, const QRect& targetRect, const QRect& sourceRect, RasterOp op) const {
    // Empty rectangles would divide by zero in the scaling; there is nothing to copy anyway.
    if (!IsValid() || !target.IsValid() || targetRect.isEmpty() || sourceRect.isEmpty()) return false;
    // Works on a 32-bit copy of the target, since Qt can paint on that whatever the target's own
    // depth is.
    QImage canvas = target.CreateBitmap().convertToFormat(QImage::Format_RGB32);
    {
        // The block ends the painter before canvas is read below.
        QPainter p(&canvas);
        switch (op) {
        case RasterOp::SrcAnd: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
        case RasterOp::SrcPaint: p.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
        case RasterOp::SrcInvert: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        default: p.setCompositionMode(QPainter::CompositionMode_Source); break;
        }
        if (op == RasterOp::Blackness || op == RasterOp::Whiteness)
            p.fillRect(targetRect, op == RasterOp::Blackness ? Qt::black : Qt::white);
        else
            p.drawImage(targetRect, CreateBitmap().convertToFormat(QImage::Format_RGB32), sourceRect);
    }
    const std::vector<COLORREF> table = target.TableColors();
    // The target's own table is passed back in, so the result is matched to the colours it already
    // has. CreateFromBitmap refuses 32 bits, so for such a target the answer is false and nothing
    // changes.
    return target.CreateFromBitmap(canvas, target.BitCount(), table.empty() ? nullptr : &table);
}

bool CDIB::FillBlackOrWhite(int x, int y, int width, int height, RasterOp op) {
    if (!IsValid() || (op != RasterOp::Blackness && op != RasterOp::Whiteness)) return false;
    const COLORREF color = op == RasterOp::Whiteness ? RGB(255, 255, 255) : RGB(0, 0, 0);
    std::uint32_t raw = 0;
    switch (BitCount()) {
    case 16: raw = to555(color); break;
    case 24:
    case 32: raw = colorToEntry(color); break;
    // The table may contain neither black nor white, so the closest entry is used.
    default: raw = static_cast<std::uint32_t>(NearestIndex(TableColors(), color)); break;
    }
    const QRect area = QRect(x, y, width, height).intersected(GetRect());
    for (int py = area.top(); py <= area.bottom(); ++py)
        for (int px = area.left(); px <= area.right(); ++px) SetRawPixel(px, Height() - 1 - py, raw);
    return true;
}

bool CDIB::CopyToClipboard() const {
    // The clipboard needs a GUI application; with a console application or none at all the cast
    // gives null.
    if (!IsValid() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QGuiApplication::clipboard()->setImage(CreateBitmap());
    return true;
}

bool CDIB::PasteFromClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QImage image = QGuiApplication::clipboard()->image();
    // A 32-bit clipboard image is stored with 24 bits, and an unusable one leaves the current
    // picture in place.
    if (image.isNull() || !CreateFromBitmap(image)) return false;
    m_nFirstSetting = 1;
    return true;
}
