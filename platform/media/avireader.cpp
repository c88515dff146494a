#include "platform/media/avireader.h"

#include "platform/media/framebudget.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace media {

namespace {

constexpr int kMaxSide = 32767;
constexpr qint64 kMaxFrameBytes = 64LL * 1024 * 1024;

struct Chunk {
    QByteArrayView id;
    QByteArrayView body;
};

quint32 u32(QByteArrayView v, qsizetype at) { return qFromLittleEndian<quint32>(v.data() + at); }
quint16 u16(QByteArrayView v, qsizetype at) { return qFromLittleEndian<quint16>(v.data() + at); }

// The chunks of a list body, in order. A chunk that claims more than is left is cut to what is
// there, as players do with files whose writing was cut short.
std::vector<Chunk> chunksOf(QByteArrayView data) {
    std::vector<Chunk> out;
    qsizetype pos = 0;
    while (pos + 8 <= data.size()) {
        const quint32 size = u32(data, pos + 4);
        const qsizetype body = pos + 8;
        const qsizetype n = std::min<qsizetype>(size, data.size() - body);
        out.push_back({data.sliced(pos, 4), data.sliced(body, n)});
        pos = body + n + (n & 1);
    }
    return out;
}

bool isList(const Chunk& c, const char* type) {
    return (c.id == QByteArrayView("LIST") || c.id == QByteArrayView("RIFF")) && c.body.size() >= 4 &&
           c.body.first(4) == QByteArrayView(type, 4);
}

qint64 rowBytes(qint64 width, int bits) { return ((width * bits + 31) / 32) * 4; }

// Run-length decoding onto the previous picture: frames after a key frame only carry changes.
// Returns false for a stream that runs outside the picture in a way no encoder writes.
bool decodeRle(QByteArrayView in, int width, int height, int bits, QByteArray& pixels) {
    const qint64 stride = rowBytes(width, bits);
    auto put = [&](int x, int y, int value) {
        if (x < 0 || x >= width || y < 0 || y >= height) return;
        char* row = pixels.data() + y * stride;
        if (bits == 8) {
            row[x] = static_cast<char>(value);
        } else {
            char& b = row[x / 2];
            b = static_cast<char>((x & 1) ? ((b & 0xF0) | (value & 0x0F)) : ((b & 0x0F) | ((value & 0x0F) << 4)));
        }
    };
    int x = 0, y = 0;
    qsizetype pos = 0;
    while (pos + 1 < in.size()) {
        const int count = static_cast<quint8>(in[pos]);
        const int value = static_cast<quint8>(in[pos + 1]);
        pos += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i, ++x) put(x, y, bits == 8 ? value : (i & 1) ? value & 0x0F : value >> 4);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (pos + 1 >= in.size()) return false;
            x += static_cast<quint8>(in[pos]);
            y += static_cast<quint8>(in[pos + 1]);
            pos += 2;
        } else {
            const qsizetype bytes = bits == 8 ? value : (value + 1) / 2;
            if (pos + bytes > in.size()) return false;
            for (int i = 0; i < value; ++i, ++x) {
                const int b = static_cast<quint8>(in[pos + (bits == 8 ? i : i / 2)]);
                put(x, y, bits == 8 ? b : (i & 1) ? b & 0x0F : b >> 4);
            }
            pos += bytes + (bytes & 1);
        }
        if (y > height) return true;
    }
    return true;
}

} // namespace

int AviVideo::frameDelay() const {
    const std::uint32_t s = scale == 0 ? 1 : scale;
    if (rate >= s) return static_cast<int>(1000 / (rate / s));
    const std::uint64_t exact = 1000ULL * s / std::max<std::uint32_t>(rate, 1);
    return static_cast<int>(std::min<std::uint64_t>(exact, 60000));
}

std::uint32_t readAvi(QByteArrayView bytes, int maxFrames, qint64 maxBytes, AviVideo& out) {
    out = AviVideo{};
    const std::vector<Chunk> top = chunksOf(bytes);
    if (top.empty() || !isList(top[0], "AVI ")) return AVIERR_BADFORMAT;
    const std::vector<Chunk> riff = chunksOf(top[0].body.sliced(4));

    AviVideo v;
    std::optional<Chunk> movi;
    int stream = -1, streamNo = 0;
    bool haveMain = false;
    QByteArrayView strf;
    for (const Chunk& c : riff) {
        if (isList(c, "hdrl")) {
            for (const Chunk& h : chunksOf(c.body.sliced(4))) {
                if (h.id == QByteArrayView("avih") && h.body.size() >= 40) {
                    v.width = static_cast<int>(u32(h.body, 32));
                    v.height = static_cast<int>(u32(h.body, 36));
                    haveMain = true;
                } else if (isList(h, "strl")) {
                    QByteArrayView strh, format;
                    for (const Chunk& s : chunksOf(h.body.sliced(4))) {
                        if (s.id == QByteArrayView("strh")) strh = s.body;
                        if (s.id == QByteArrayView("strf")) format = s.body;
                    }
                    if (stream < 0 && strh.size() >= 36 && strh.first(4) == QByteArrayView("vids")) {
                        stream = streamNo;
                        v.scale = u32(strh, 20);
                        v.rate = u32(strh, 24);
                        v.length = u32(strh, 32);
                        strf = format;
                    }
                    ++streamNo;
                }
            }
        } else if (isList(c, "movi")) {
            movi = c;
        }
    }
    if (!haveMain || stream < 0 || !movi || strf.size() < 40) return AVIERR_BADFORMAT;
    if (v.width <= 0 || v.height <= 0 || v.width > kMaxSide || v.height > kMaxSide) return AVIERR_BADFORMAT;

    const int fw = static_cast<int>(u32(strf, 4));
    const int fhRaw = static_cast<int>(u32(strf, 8));
    const int bits = u16(strf, 14);
    const std::uint32_t compression = u32(strf, 16);
    const bool rle = compression == 1 || compression == 2;
    if (compression > 2 || (compression == 1 && bits != 8) || (compression == 2 && bits != 4)) return AVIERR_BADFORMAT;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return AVIERR_BADFORMAT;
    const bool topDown = fhRaw < 0 && !rle;
    // In 64 bits: the negation of the smallest 32-bit height does not fit into 32.
    const qint64 fh = fhRaw < 0 ? -qint64(fhRaw) : fhRaw;
    if (fw != v.width || fh != v.height) return AVIERR_FRAMESIZE;
    const qint64 stride = rowBytes(v.width, bits);
    const qint64 frameBytes = stride * v.height;
    if (frameBytes > kMaxFrameBytes) return AVIERR_MEMORY;

    // The colour table: as many entries as the header says are used, or all of the depth.
    qint64 colors = u32(strf, 32);
    if (colors == 0 && bits <= 8) colors = 1LL << bits;
    if (bits > 8) colors = 0;
    colors = std::min<qint64>(colors, (strf.size() - 40) / 4);
    v.bitCount = bits;
    v.format = QByteArray(strf.data(), 40);
    qToLittleEndian<qint32>(v.height, v.format.data() + 8);
    qToLittleEndian<quint32>(0, v.format.data() + 16);
    qToLittleEndian<quint32>(static_cast<quint32>(frameBytes), v.format.data() + 20);
    qToLittleEndian<quint32>(static_cast<quint32>(colors), v.format.data() + 32);
    v.format.append(strf.data() + 40, static_cast<qsizetype>(colors * 4));

    // The frames of the stream, from the movie list and the record lists inside it.
    char tag[3];
    tag[0] = static_cast<char>('0' + (stream / 10) % 10);
    tag[1] = static_cast<char>('0' + stream % 10);
    tag[2] = 0;
    std::vector<QByteArrayView> chunks;
    std::vector<Chunk> pending = chunksOf(movi->body.sliced(4));
    for (const Chunk& c : pending) {
        if (isList(c, "rec ")) {
            for (const Chunk& r : chunksOf(c.body.sliced(4)))
                if (r.id.first(2) == QByteArrayView(tag, 2) && (r.id[2] == 'd')) chunks.push_back(r.body);
        } else if (c.id.first(2) == QByteArrayView(tag, 2) && c.id[2] == 'd') {
            chunks.push_back(c.body);
        }
    }
    if (chunks.empty()) return AVIERR_BADFORMAT;

    // Every frame counts four bytes a pixel: enough for a row of any depth with its padding, and
    // for whatever the caller makes of the frames. The frames are paid for by the data of the
    // chunks that make them (framebudget.h): an empty chunk repeats the picture before it and a
    // run-length frame of a few bytes may stand for a whole picture, so a tiny file could
    // otherwise ask for hundreds of megabytes and seconds of decoding. A file whose frames would
    // take more is refused with the answer for memory that ran out rather than the one for a
    // damaged file. The check comes before the first picture is decoded.
    const int limit = std::max(0, maxFrames);
    const qint64 kept = std::min<qint64>(static_cast<qint64>(chunks.size()), limit);
    qint64 pictureData = 0;
    for (qint64 i = 0; i < kept; ++i) pictureData += chunks[static_cast<size_t>(i)].size();
    if (kept * v.width * v.height * 4 > FrameBudget(pictureData, maxBytes)) return AVIERR_MEMORY;

    QByteArray picture(frameBytes, '\0');
    for (const QByteArrayView& data : chunks) {
        if (static_cast<int>(v.frames.size()) >= limit) break;
        if (rle) {
            if (!decodeRle(data, v.width, v.height, bits, picture)) return AVIERR_BADFORMAT;
        } else if (!data.isEmpty()) {
            // An empty chunk repeats the previous picture; a short one keeps the rest of it.
            const qsizetype n = std::min<qsizetype>(data.size(), frameBytes);
            if (topDown) {
                for (int y = 0; y < v.height && (y + 1) * stride <= n; ++y)
                    std::copy_n(data.data() + y * stride, stride, picture.data() + (v.height - 1 - y) * stride);
            } else {
                std::copy_n(data.data(), n, picture.data());
            }
        }
        v.frames.push_back(picture);
    }
    out = std::move(v);
    return AVI_OK;
}

std::uint32_t readAviFile(const QString& path, int maxFrames, qint64 maxBytes, AviVideo& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return AVIERR_FILEOPEN;
    if (file.size() > 1024LL * 1024 * 1024) return AVIERR_MEMORY;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) return AVIERR_FILEREAD;
    return readAvi(bytes, maxFrames, maxBytes, out);
}

} // namespace media
