// Bitmap files, icons, the platform's image codecs and the persisted form of a picture.
#include "buttonctl/render/dib.h"

#include "buttonctl/render/dib_layout.h"
#include "buttonctl/render/gifwriter.h"
#include "platform/runtime/files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

#include <cstring>
#include <optional>

using namespace dib_layout;

namespace {

// A packed bitmap checked and brought into the stored form, with the resolutions of its header.
struct ParsedDib {
    QByteArray packed;
    // Stays 0 when the header gives no positive value; ReadBmp then leaves the picture's own
    // resolution as it is.
    int xResolution = 0;
    int yResolution = 0;
};

// Pixels per metre to dots per inch, cut to a whole number. The factor is slightly above 0.0254,
// which offsets values rounded down in the header: 3779 gives 96.02 and so 96, where 0.0254 would
// give 95.99 and so 95.
int resolutionOf(std::int32_t pixelsPerMeter) { return static_cast<int>(pixelsPerMeter * 2.541 * 0.01); }

// Parses a packed bitmap: an information header (40 bytes or more) or a 12-byte core header, the
// channel masks of a bit-field bitmap, the colour table and the pixel rows. bitsAt is the offset
// of the rows from the start of data, 0 when they follow the colour table. Every size is checked
// against the bytes that are there and against the caps; top-down rows are turned bottom-up.
std::optional<ParsedDib> parseDib(QByteArrayView data, qint64 bitsAt) {
    if (data.size() < 12) return std::nullopt;
    const char* d = data.data();
    const auto headerSize = get<std::uint32_t>(d, kSize);
    const bool core = headerSize == 12;
    // A header longer than 40 bytes is accepted and its extra fields skipped, but it has to lie
    // wholly within the data, because the fixed fields below are read without further checks.
    if (!core && (headerSize < 40 || headerSize > static_cast<std::uint64_t>(data.size()))) return std::nullopt;

    qint64 width = 0, height = 0;
    int bitCount = 0;
    std::uint32_t compression = kBiRgb, sizeImage = 0, clrUsed = 0, clrImportant = 0;
    std::int32_t xPels = 0, yPels = 0;
    if (core) {
        width = get<std::uint16_t>(d, 4);
        height = get<std::uint16_t>(d, 6);
        bitCount = get<std::uint16_t>(d, 10);
    } else {
        width = get<std::int32_t>(d, kWidth);
        height = get<std::int32_t>(d, kHeight);
        bitCount = get<std::uint16_t>(d, kBitCount);
        compression = get<std::uint32_t>(d, kCompression);
        sizeImage = get<std::uint32_t>(d, kSizeImage);
        xPels = get<std::int32_t>(d, kXPelsPerMeter);
        yPels = get<std::int32_t>(d, kYPelsPerMeter);
        clrUsed = get<std::uint32_t>(d, kClrUsed);
        clrImportant = get<std::uint32_t>(d, kClrImportant);
    }
    // A negative height marks rows stored top first. The value is held in 64 bits, so even the
    // smallest 32-bit height can be negated without overflow before the side limits are tested.
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > CDIB::kMaxSide || height > CDIB::kMaxSide) return std::nullopt;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return std::nullopt;
    // Run-length and embedded formats are not read here; their rows would be taken for pixels.
    if (compression != kBiRgb && !(compression == kBiBitfields && (bitCount == 16 || bitCount == 32)))
        return std::nullopt;
    if (clrUsed > 256) return std::nullopt;
    // A count of 0 means the full table of a palette depth, for example 256 entries at 8 bits, and
    // no table at all above 8 bits. A deeper picture that does declare entries keeps them.
    const qint64 colors = clrUsed ? clrUsed : (bitCount <= 8 ? (1 << bitCount) : 0);
    // Computed in 64 bits, since the largest sides at 32 bits per pixel give almost 4 GB, more
    // than a signed 32-bit number holds. Checking against the cap here keeps a damaged header from
    // causing a huge allocation further down.
    const qint64 imageSize = rowBytes(width, bitCount) * height;
    if (imageSize > CDIB::kMaxImageSize) return std::nullopt;

    qint64 at = headerSize;
    QByteArray masks;
    if (compression == kBiBitfields) {
        // Newer headers carry the masks inside; a 40-byte header has them after it.
        const qint64 masksAt = 40;
        if (masksAt + 12 > data.size()) return std::nullopt;
        masks = QByteArray(d + masksAt, 12);
        if (headerSize == 40) at += 12;
    }
    // Core headers use three-byte colour entries, the others four. The stored form has four
    // throughout, so the copy loop below steps through source and target at different widths.
    const int entry = core ? 3 : 4;
    if (at + colors * entry > data.size()) return std::nullopt;
    if (bitsAt == 0) bitsAt = at + colors * entry;
    // An offset from the file may leave a gap before the rows, but it may not point back into the
    // header or masks, and the last row must still end within the data.
    if (bitsAt < at || bitsAt + imageSize > data.size()) return std::nullopt;

    ParsedDib out;
    // The zero fill matters: only three bytes of each colour entry are copied later, so the fourth
    // is 0 whatever the source held there.
    out.packed = QByteArray(static_cast<qsizetype>(CDIB::kHeaderSize + masks.size() + 4 * colors + imageSize), '\0');
    char* p = out.packed.data();
    // The header is written afresh and is 40 bytes long whatever came in. Masks that were inside a
    // longer header therefore end up right after it, where the stored form expects them.
    put<std::uint32_t>(p, kSize, CDIB::kHeaderSize);
    put<std::int32_t>(p, kWidth, static_cast<std::int32_t>(width));
    put<std::int32_t>(p, kHeight, static_cast<std::int32_t>(height));
    put<std::uint16_t>(p, kPlanes, 1);
    put<std::uint16_t>(p, kBitCount, static_cast<std::uint16_t>(bitCount));
    put<std::uint32_t>(p, kCompression, compression);
    put<std::uint32_t>(p, kSizeImage, sizeImage ? sizeImage : static_cast<std::uint32_t>(imageSize));
    put<std::int32_t>(p, kXPelsPerMeter, xPels);
    put<std::int32_t>(p, kYPelsPerMeter, yPels);
    // The count is written out even where the source left it implied: an 8-bit picture that
    // declared 0 is stored with 256.
    put<std::uint32_t>(p, kClrUsed, static_cast<std::uint32_t>(colors));
    put<std::uint32_t>(p, kClrImportant, clrImportant);
    char* q = p + CDIB::kHeaderSize;
    std::memcpy(q, masks.constData(), static_cast<size_t>(masks.size()));
    q += masks.size();
    for (qint64 i = 0; i < colors; ++i, q += 4) std::memcpy(q, d + at + i * entry, 3);
    const qint64 row = rowBytes(width, bitCount);
    for (qint64 y = 0; y < height; ++y) {
        // With a height of 3, stored row 0 of a top-down source comes from its row 2, the bottom
        // one. Bottom-up sources are copied in their own order.
        const qint64 from = topDown ? height - 1 - y : y;
        std::memcpy(q + y * row, d + bitsAt + from * row, static_cast<size_t>(row));
    }
    if (xPels > 0) out.xResolution = resolutionOf(xPels);
    if (yPels > 0) out.yResolution = resolutionOf(yPels);
    return out;
}

// Composes a picture with an alpha channel onto black, so white at half opacity becomes mid grey.
// Pictures without alpha pass through untouched.
QImage overBlack(const QImage& image) {
    if (!image.hasAlphaChannel()) return image;
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

} // namespace

// Parsing copies everything it needs before Free runs, so a refused bitmap leaves the present
// picture as it was. The resolutions found in the header are not taken over here, unlike in
// ReadBmp.
bool CDIB::CreateFromPackedDib(QByteArrayView packed) {
    auto parsed = parseDib(packed, 0);
    if (!parsed) return false;
    Free();
    Adopt(std::move(parsed->packed));
    return true;
}

namespace {

// At most limit bytes of what the device holds from here on. A read of the limit itself would
// first take that much memory, whatever the file's size.
QByteArray readAtMost(QIODevice& device, qint64 limit) {
    // A device with random access knows how much is left, so the request is cut to that. A
    // sequential one does not, and is read in pieces of up to 64 KB until it runs dry or the limit
    // is reached.
    if (!device.isSequential()) return device.read(std::min(limit, std::max<qint64>(device.size() - device.pos(), 0)));
    QByteArray out;
    while (out.size() < limit) {
        const QByteArray chunk = device.read(std::min<qint64>(limit - out.size(), 65536));
        if (chunk.isEmpty()) break;
        out += chunk;
    }
    return out;
}

} // namespace

// Reads a bitmap from the device's current position: the 14-byte file header, then a packed bitmap
// handed to parseDib. The present picture is freed only once parsing has succeeded, so it survives
// a bad file.
bool CDIB::ReadBmp(QIODevice& file) {
    const QByteArray fileHeader = file.read(14);
    if (fileHeader.size() != 14 || fileHeader[0] != 'B' || fileHeader[1] != 'M') return false;
    const auto offBits = get<std::uint32_t>(fileHeader.constData(), 10);
    // More than a picture can hold is never needed.
    const QByteArray rest = readAtMost(file, static_cast<qint64>(kMaxImageSize) + 65536);
    qint64 bitsAt = 0;
    if (offBits != 0) {
        // The file counts the offset from its own start, parseDib from the information header 14
        // bytes later: 54 becomes 40. Offsets that would land inside even the shortest header are
        // refused, which also keeps a result of 0 from being read as "rows follow the table".
        bitsAt = static_cast<qint64>(offBits) - 14;
        if (bitsAt < 12) return false;
    }
    auto parsed = parseDib(rest, bitsAt);
    if (!parsed) return false;
    Free();
    Adopt(std::move(parsed->packed));
    // Set after Adopt, and only when the header named a usable value; otherwise the resolution
    // already in place stays.
    if (parsed->xResolution > 0) m_xResolution = parsed->xResolution;
    if (parsed->yResolution > 0) m_yResolution = parsed->yResolution;
    return true;
}

bool CDIB::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return ReadBmp(file);
}

bool CDIB::LoadFromResource(const QString& resourcePath) {
    if (!LoadFromFile(resourcePath)) return false;
    // Marked only after a successful load, so a failed one does not change the flag.
    m_bBorrowed = 1;
    return true;
}

// Builds a complete BMP file for the whole picture or a band of it, and returns an empty array for
// an invalid picture or a band outside it. Callers treat the empty array as failure.
QByteArray CDIB::BmpFileBytes(int first, int end) const {
    if (!IsValid()) return {};
    const int height = Height();
    // Equal bounds always mean the whole picture, so an empty band cannot be asked for: 5 and 5
    // gives all rows, not none.
    if (first == end) first = 0, end = height;
    if (first < 0 || end > height || first > end) return {};
    const int rows = end - first;
    const qint64 row = RowBytes();
    const qint64 offBits = 14 + kHeaderSize + TableBytes();
    QByteArray out(static_cast<qsizetype>(offBits + row * rows), '\0');
    char* p = out.data();
    p[0] = 'B';
    p[1] = 'M';
    put<std::uint32_t>(p, 2, static_cast<std::uint32_t>(out.size()));
    put<std::uint32_t>(p, 10, static_cast<std::uint32_t>(offBits));
    std::memcpy(p + 14, m_dib.constData(), static_cast<size_t>(kHeaderSize + TableBytes()));
    // The copied header still describes the full picture; height and image size are corrected in
    // the output only, m_dib stays untouched.
    put<std::int32_t>(p + 14, kHeight, rows);
    put<std::uint32_t>(p + 14, kSizeImage, static_cast<std::uint32_t>(row * rows));
    // Rows are counted from the top, the storage runs from the bottom: the band is one block.
    std::memcpy(p + offBits, Bits() + (height - end) * row, static_cast<size_t>(row * rows));
    return out;
}

bool CDIB::SaveToFile(const QString& path, int first, int end) const {
    const QByteArray bytes = BmpFileBytes(first, end);
    return !bytes.isEmpty() && rt::writeFileSafely(path, bytes);
}

bool CDIB::SetFromMemory(QByteArrayView bytes, bool compressed, std::uint32_t uncompressedSize) {
    QByteArray plain;
    if (compressed) {
        // Tested before the 100 bytes of slack are added, so the sum can neither wrap around nor
        // exceed the payload limit.
        if (uncompressedSize > kMaxPayload - 100) return false;
        auto out = DecompressAtMost(bytes, uncompressedSize + 100);
        if (!out) return false;
        plain = *out;
    } else {
        plain = bytes.toByteArray();
    }
    QBuffer buffer(&plain);
    buffer.open(QIODevice::ReadOnly);
    return ReadBmp(buffer);
}

// Common end of the codec loaders. A failed decode arrives as a null image and is reported as
// false; everything else becomes a 24-bit picture, so a palette in the source is not kept.
bool CDIB::LoadImage(const QImage& image) {
    // Transparent pixels come out over black, as the platform's bitmap conversion gives them.
    return !image.isNull() && CreateFromBitmap(overBlack(image), 24, nullptr);
}

bool CDIB::LoadWithGdiplus(const QString& path) {
    QImageReader reader(path);
    return LoadImage(reader.read());
}

bool CDIB::LoadFromHGlobal(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return LoadImage(reader.read());
}

// Picks one image out of an icon file and makes it the picture. PNG images go through the codecs;
// others are parsed as bitmaps, and at 4 and 8 bits the masked pixels are moved to a colour index
// the image does not use. At other depths the mask is not applied.
bool CDIB::LoadIcon(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = readAtMost(file, static_cast<qint64>(kMaxImageSize) + 65536);
    const char* d = all.constData();
    if (all.size() < 6 || get<std::uint16_t>(d, 0) != 0 || get<std::uint16_t>(d, 2) != 1) return false;
    const int count = get<std::uint16_t>(d, 4);
    if (count == 0 || 6 + 16 * count > all.size()) return false;

    // The widest image, and of those the one with most colours.
    int best = -1, bestWidth = -1;
    qint64 bestColors = -1;
    for (int i = 0; i < count; ++i) {
        const char* e = d + 6 + 16 * i;
        // The directory has one byte for the width, so 256 is stored as 0.
        const int width = static_cast<std::uint8_t>(e[0]) ? static_cast<std::uint8_t>(e[0]) : 256;
        const int bitCount = get<std::uint16_t>(e, 6);
        const int declared = static_cast<std::uint8_t>(e[2]);
        // The bit depth decides when it is given, then the declared number of colours; with
        // neither, 256 is assumed. The shift is done in 64 bits because a depth of 32 would
        // overflow an int.
        const qint64 colors = bitCount ? (qint64{1} << std::min(bitCount, 32)) : (declared ? declared : 256);
        if (width > bestWidth || (width == bestWidth && colors > bestColors))
            best = i, bestWidth = width, bestColors = colors;
    }
    const char* e = d + 6 + 16 * best;
    const auto size = get<std::uint32_t>(e, 8), offset = get<std::uint32_t>(e, 12);
    // Written as a subtraction after the offset has been tested, so that offset plus size cannot
    // wrap around in 32 bits.
    if (offset > static_cast<std::uint64_t>(all.size()) || size > static_cast<std::uint64_t>(all.size()) - offset)
        return false;
    const QByteArrayView image(d + offset, size);
    if (image.startsWith("\x89PNG")) return LoadFromHGlobal(image.toByteArray());

    // The colour image is followed by its 1-bit AND mask, and the header counts both in its height.
    if (image.size() < 40 || get<std::uint32_t>(image.data(), kSize) != 40) return false;
    QByteArray header = image.toByteArray();
    const auto fullHeight = get<std::int32_t>(header.constData(), kHeight);
    if (fullHeight <= 1) return false;
    const int height = fullHeight / 2;
    put<std::int32_t>(header.data(), kHeight, height);
    // Clearing the size makes parseDib fill in that of the colour rows alone. A declared size
    // could include the mask, and the mask's position below is derived from this value.
    put<std::uint32_t>(header.data(), kSizeImage, 0);
    auto parsed = parseDib(header, 0);
    if (!parsed) return false;
    CDIB icon;
    icon.Adopt(std::move(parsed->packed));
    const int width = icon.Width(), depth = icon.BitCount();
    const qint64 colorBytes = icon.TableBytes() + static_cast<qint64>(icon.ImageSize());
    const qint64 maskRow = rowBytes(width, 1);
    // For a 32 by 32 icon at 4 bits: 40 header bytes, 64 for the table and 512 for the pixels put
    // the mask at 616. Its rows take 4 bytes each, 128 in all.
    const qint64 maskAt = kHeaderSize + colorBytes;
    if (depth == 4 || depth == 8) {
        std::vector<bool> used(static_cast<size_t>(icon.NumColors()), false);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t index = icon.RawPixel(x, y);
                // A table may be shorter than the depth allows, so a pixel can name an entry
                // beyond its end; such an index is ignored here.
                if (index < used.size()) used[index] = true;
            }
        int transparent = -1;
        for (size_t i = 0; i < used.size() && transparent < 0; ++i)
            if (!used[i]) transparent = static_cast<int>(i);
        // Without a free entry the masked pixels keep their colours.
        if (transparent >= 0 && maskAt + maskRow * height <= image.size()) {
            for (int y = 0; y < height; ++y) {
                const auto* mask = reinterpret_cast<const std::uint8_t*>(image.data() + maskAt + maskRow * y);
                for (int x = 0; x < width; ++x)
                    if ((mask[x / 8] >> (7 - x % 8)) & 1u)
                        icon.SetRawPixel(x, y, static_cast<std::uint32_t>(transparent));
            }
        }
    }
    Free();
    Adopt(icon.m_dib);
    return true;
}

bool CDIB::SaveWithGdiplus(const QString& path, int type, int quality) const {
    if (!IsValid()) return false;
    if (type == 3) {
        // The reduction to 256 colours works on a copy, so saving never alters this picture. One
        // of 8 bits or less keeps its own table.
        CDIB work(*this);
        if (work.BitCount() > 8 && !work.ReduceTo256Colors()) return false;
        const int w = work.Width(), h = work.Height();
        std::vector<std::uint8_t> indices(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                indices[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                    static_cast<std::uint8_t>(work.RawPixel(x, h - 1 - y));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        return buffer.open(QIODevice::WriteOnly) && WriteGif(buffer, w, h, indices, work.TableColors()) &&
               rt::writeFileSafely(path, bytes);
    }
    static const char* const formats[] = {"bmp", "png", "jpeg"};
    if (type < 0 || type > 2) return false;
    // Encoded in memory first: the file is written whole or not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formats[type]);
    if (type == 2) writer.setQuality(quality);
    return writer.write(CreateBitmap().convertToFormat(QImage::Format_RGB32)) && rt::writeFileSafely(path, bytes);
}

bool CDIB::ExchangeBlobWithPath(CPropExchange& px, const QString& name, const QString& path) {
    // Must be set before the exchange: SerializeBlob chooses its layout by whether this path is
    // empty, both when storing and when loading.
    m_sourcePath = path;
    return ExchangeBlob(px, name);
}

// --- persistence ---

bool CDIB::WriteData(CArchive& ar) {
    const QByteArray bytes = BmpFileBytes();
    if (bytes.isEmpty()) return false;
    ar.WriteBytes(bytes);
    return ar.ok();
}

bool CDIB::ReadData(CArchive& ar) {
    // Takes everything left in the archive, so nothing else may follow the picture there.
    QByteArray bytes = ar.ReadBytes(ar.Remaining());
    if (!ar.ok()) return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadBmp(buffer);
}

// Bytes that begin like a BMP file are parsed directly, which keeps their depth and colour table.
// Everything else goes to the codecs and comes out as 24 bits.
bool CDIB::ReadPictureBytes(const QByteArray& bytes) {
    if (bytes.startsWith("BM")) {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        return ReadBmp(buffer);
    }
    return LoadFromHGlobal(bytes);
}

void CDIB::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (!IsValid()) return;
        const QByteArray bytes = BmpFileBytes();
        ar.WriteInt32(m_bBorrowed);
        ar.WriteInt32(m_nFirstSetting);
        ar.WriteInt32(m_nSecondSetting);
        ar.WriteInt32(m_xResolution);
        ar.WriteInt32(static_cast<std::int32_t>(bytes.size()));
        ar.WriteBytes(bytes);
        return;
    }
    // The values are read in the order they are written above, because each initialiser of a
    // declaration finishes before the next one starts. Reordering them would break the format.
    const std::int32_t borrowed = ar.ReadInt32(), first = ar.ReadInt32(), second = ar.ReadInt32(),
                       resolution = ar.ReadInt32(), size = ar.ReadInt32();
    if (!ar.ok() || size < 0 || size > ar.Remaining()) return ar.Fail();
    // Loading goes into a separate picture first, so a damaged archive leaves this one unchanged.
    // The settings follow after Copy, so the archived values are the ones that remain.
    CDIB loaded;
    if (!loaded.ReadPictureBytes(ar.ReadBytes(size))) return ar.Fail();
    Copy(loaded);
    m_bBorrowed = borrowed;
    m_nFirstSetting = first;
    m_nSecondSetting = second;
    m_xResolution = resolution;
}

// The uncompressed form is that of Serialize. The compressed one writes four settings and then
// either the compressed blob, when there is no source path, or a byte count with the bytes of an
// image file. Nothing in the archive tells the two apart, so the path must be empty, or not, in
// the same way on loading as it was on storing.
bool CDIB::SerializeBlob(CArchive& ar, bool compressed) {
    if (!compressed) {
        Serialize(ar);
        return ar.ok();
    }
    if (ar.IsStoring()) {
        if (!IsValid()) return false;
        ar.WriteInt32(m_bBorrowed);
        ar.WriteInt32(m_nFirstSetting);
        ar.WriteInt32(m_nSecondSetting);
        ar.WriteInt32(m_xResolution);
        if (m_sourcePath.isEmpty()) return WriteCompressed(ar);
        // The file as it came, so that a compressed picture is not blown up into pixels. A file
        // that has gone is replaced by the bytes it arrived with, else by the picture as JPEG,
        // encoded in memory.
        QFile file(m_sourcePath);
        // The pixels in memory are encoded only in the last of the three cases; the first two pass
        // on existing file bytes unchanged.
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
        } else if (!m_keptSource.isEmpty()) {
            bytes = m_keptSource;
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setQuality(60);
            if (!writer.write(CreateBitmap().convertToFormat(QImage::Format_RGB32))) {
                ar.Fail();
                return false;
            }
        }
        ar.WriteInt32(static_cast<std::int32_t>(bytes.size()));
        ar.WriteBytes(bytes);
        return ar.ok();
    }
    const std::int32_t borrowed = ar.ReadInt32(), first = ar.ReadInt32(), second = ar.ReadInt32(),
                       resolution = ar.ReadInt32();
    if (!ar.ok()) return false;
    CDIB loaded;
    QByteArray kept;
    if (m_sourcePath.isEmpty()) {
        if (!loaded.ReadCompressed(ar)) return false;
    } else {
        const std::int32_t size = ar.ReadInt32();
        // The count comes from the archive, so it is checked against what is left before that many
        // bytes are requested.
        if (!ar.ok() || size < 0 || size > ar.Remaining()) {
            ar.Fail();
            return false;
        }
        kept = ar.ReadBytes(size);
        if (!loaded.ReadPictureBytes(kept)) {
            ar.Fail();
            return false;
        }
    }
    Copy(loaded);
    // Kept for a later store when the file can no longer be opened. Without a source path this is
    // empty, which also drops bytes kept from an earlier load.
    m_keptSource = kept;
    m_bBorrowed = borrowed;
    m_nFirstSetting = first;
    m_nSecondSetting = second;
    m_xResolution = resolution;
    return true;
}
