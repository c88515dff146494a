#include "buttonctl/render/gifreader.h"

#include "platform/media/framebudget.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Pictures beyond this many pixels come from damaged files.
constexpr qint64 kMaxPixels = 16LL * 1024 * 1024;

// Every frame is a copy of the whole logical screen, whatever the size of the picture it draws, and
// a picture whose data end early is filled up: a file of a few bytes can announce frames of many
// megabytes. Such frames are paid for by the compressed picture data of the file
// (media::FrameBudget); comments and other extensions pay for nothing. The most pixels one byte of
// compressed data can stand for is about 2,700, so no frame whose pixels the file holds is ever
// refused by this rule; only the copies of a large screen for small pictures are.

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_pos >= m_bytes.size(); }
    int byte() { return atEnd() ? -1 : static_cast<std::uint8_t>(m_bytes[m_pos++]); }
    bool word(int& v) {
        if (m_pos + 2 > m_bytes.size()) return false;
        v = static_cast<std::uint8_t>(m_bytes[m_pos]) | (static_cast<std::uint8_t>(m_bytes[m_pos + 1]) << 8);
        m_pos += 2;
        return true;
    }
    bool skip(qsizetype n) {
        if (m_pos + n > m_bytes.size()) return false;
        m_pos += n;
        return true;
    }
    QByteArrayView take(qsizetype n) {
        const qsizetype k = std::min(n, m_bytes.size() - m_pos);
        const QByteArrayView v = m_bytes.sliced(m_pos, k);
        m_pos += k;
        return v;
    }
    // Sub-blocks up to the empty one; false when the data ends first.
    bool subBlocks(QByteArray* into) {
        for (;;) {
            const int n = byte();
            if (n < 0) return false;
            if (n == 0) return true;
            const QByteArrayView block = take(n);
            if (into) into->append(block.data(), block.size());
            if (block.size() < n) return false;
        }
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

using Palette = std::array<QRgb, 256>;

bool readTable(Reader& r, int count, Palette& table) {
    table.fill(qRgb(0, 0, 0));
    for (int i = 0; i < count; ++i) {
        const int red = r.byte(), green = r.byte(), blue = r.byte();
        if (blue < 0) return false;
        table[static_cast<size_t>(i)] = qRgb(red, green, blue);
    }
    return true;
}

// The rows in the order an image's pixels arrive: in order, or in the four passes of interlace.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    static constexpr int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass]) rows.push_back(y);
    return rows;
}

// LZW decoding of one image into indices (width x height, top row first). False for a stream no
// encoder writes.
bool decodeLzw(QByteArrayView data, int minCodeSize, int width, int height, bool interlaced,
               std::vector<std::uint8_t>& pixels) {
    if (minCodeSize < 2 || minCodeSize > 11) return false;
    const std::vector<int> rows = rowOrder(height, interlaced);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    const qint64 total = static_cast<qint64>(width) * height;
    qint64 written = 0;
    auto emit = [&](std::uint8_t index) {
        if (written >= total) return;
        const qint64 row = written / width, column = written % width;
        pixels[static_cast<size_t>(rows[static_cast<size_t>(row)]) * static_cast<size_t>(width) +
               static_cast<size_t>(column)] = index;
        ++written;
    };
    const int clear = 1 << minCodeSize, end = clear + 1;
    std::array<std::uint16_t, 4096> prefix{};
    std::array<std::uint8_t, 4096> suffix{}, first{};
    for (int i = 0; i < clear; ++i)
        suffix[static_cast<size_t>(i)] = first[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
    std::array<std::uint8_t, 4097> stack{};
    int width_ = minCodeSize + 1, next = clear + 2, previous = -1;
    std::uint32_t buffer = 0;
    int held = 0;
    qsizetype pos = 0;
    auto output = [&](int code) {
        int depth = 0;
        while (code >= clear) {
            stack[static_cast<size_t>(depth++)] = suffix[static_cast<size_t>(code)];
            code = prefix[static_cast<size_t>(code)];
        }
        stack[static_cast<size_t>(depth++)] = static_cast<std::uint8_t>(code);
        while (depth > 0) emit(stack[static_cast<size_t>(--depth)]);
    };
    while (written < total) {
        while (held < width_ && pos < data.size()) {
            buffer |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[pos++])) << held;
            held += 8;
        }
        if (held < width_) break; // the data ends early: the rest of the picture stays at index 0
        const int code = static_cast<int>(buffer & ((1u << width_) - 1));
        buffer >>= width_;
        held -= width_;
        if (code == clear) {
            width_ = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end) break;
        if (previous < 0) {
            if (code >= clear) return false;
            output(code);
            previous = code;
            continue;
        }
        std::uint8_t head;
        if (code < next) {
            head = first[static_cast<size_t>(code)];
            output(code);
        } else if (code == next) {
            head = first[static_cast<size_t>(previous)];
            output(previous);
            emit(head);
        } else {
            return false;
        }
        if (next < 4096) {
            prefix[static_cast<size_t>(next)] = static_cast<std::uint16_t>(previous);
            suffix[static_cast<size_t>(next)] = head;
            first[static_cast<size_t>(next)] = first[static_cast<size_t>(previous)];
            ++next;
            if (next == (1 << width_) && width_ < 12) ++width_;
        }
        previous = code;
    }
    return written > 0;
}

// An image of the file, read but not yet decoded.
struct Image {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    Palette palette{};
    int minCodeSize = 0;
    QByteArray data;            // the compressed pixels
    bool controlBefore = false; // whether a graphic control block came before it
};

} // namespace

bool DecodeGif(QByteArrayView bytes, int maxFrames, qint64 maxBytes, GifFrames& out) {
    out = GifFrames{};
    Reader r(bytes);
    const QByteArrayView head = r.take(6);
    if (head.size() < 6 || head.first(4) != QByteArrayView("GIF8") || (head[4] != '7' && head[4] != '9') ||
        head[5] != 'a')
        return false;
    int screenWidth = 0, screenHeight = 0;
    if (!r.word(screenWidth) || !r.word(screenHeight)) return false;
    const int flags = r.byte();
    if (r.byte() < 0 || r.byte() < 0 || flags < 0) return false;
    Palette global{};
    global.fill(qRgb(0, 0, 0));
    if ((flags & 0x80) && !readTable(r, 1 << ((flags & 7) + 1), global)) return false;
    if (qint64(screenWidth) * screenHeight > kMaxPixels) return false;

    // The blocks are walked first and the pictures decoded afterwards: only then is it known how
    // many frames the file makes, and a file of a few bytes must not make the decoder fill memory
    // with copies of a large screen before it finds out that they are too many.
    std::vector<Image> images;
    bool control = false;
    while (static_cast<int>(images.size()) < maxFrames) {
        const int block = r.byte();
        if (block == '!') {
            const int label = r.byte();
            bool ok = true;
            if (label == 0x01) {
                ok = r.byte() == 12 && r.skip(12) && r.subBlocks(nullptr);
            } else if (label == 0xF9) {
                ok = r.subBlocks(nullptr);
                // The button plays every GIF with a control block at one fixed pace.
                control = true;
            } else if (label == 0xFE) {
                ok = r.subBlocks(nullptr);
            } else if (label == 0xFF) {
                ok = r.byte() == 11 && r.skip(11) && r.subBlocks(nullptr);
            } else {
                break;
            }
            if (!ok) break;
            continue;
        }
        if (block != ',') break;
        Image image;
        if (!r.word(image.left) || !r.word(image.top) || !r.word(image.width) || !r.word(image.height)) break;
        const int imageFlags = r.byte();
        if (imageFlags < 0 || image.width == 0 || image.height == 0 || qint64(image.width) * image.height > kMaxPixels)
            break;
        image.interlaced = (imageFlags & 0x40) != 0;
        image.palette = global;
        if ((imageFlags & 0x80) && !readTable(r, 1 << ((imageFlags & 7) + 1), image.palette)) break;
        image.minCodeSize = r.byte();
        image.controlBefore = control;
        const bool complete = r.subBlocks(&image.data);
        images.push_back(std::move(image));
        if (!complete) break;
    }
    if (images.empty()) return false;

    const bool screen = screenWidth > 0 && screenHeight > 0;
    const int width = screen ? screenWidth : images.front().width;
    const int height = screen ? screenHeight : images.front().height;
    qint64 pictureData = 0;
    for (const Image& image : images) pictureData += image.data.size();
    if (qint64(width) * height * 4 * static_cast<qint64>(images.size()) > media::FrameBudget(pictureData, maxBytes))
        return false;

    GifFrames result;
    result.delay = control ? 66 : 0;
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (const Image& image : images) {
        std::vector<std::uint8_t> indices;
        if (!decodeLzw(image.data, image.minCodeSize, image.width, image.height, image.interlaced, indices)) {
            // A damaged picture ends the file where it stands, with the pace known up to there.
            result.delay = image.controlBefore ? 66 : 0;
            break;
        }
        // Each frame shares the canvas until the next picture is drawn onto it, so that the frames
        // never take more memory than was counted above.
        const int visible = std::min(image.width, width - image.left);
        for (int y = 0; visible > 0 && y < image.height && image.top + y < height; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(canvas.scanLine(image.top + y)) + image.left;
            const std::uint8_t* in = indices.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
            for (int x = 0; x < visible; ++x) row[x] = image.palette[in[x]];
        }
        result.frames.push_back(canvas);
    }
    if (result.frames.empty()) return false;
    out = std::move(result);
    return true;
}
