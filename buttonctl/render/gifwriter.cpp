/*
 * Builds a complete single-picture GIF in memory and hands it to the device in one write. WriteGif
 * checks the input, writes the header and colour table, then lets compress turn the indices into
 * LZW codes. Those codes pass through CodePacker, which cuts them into bytes and length-prefixed
 * blocks; its finish must come last, since it writes the bits still held and the block terminator.
 */
#include "buttonctl/render/gifwriter.h"

#include <QByteArray>
#include <QIODevice>

#include <unordered_map>

namespace {

void put16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Packs variable-length codes, least significant bit first, into data sub-blocks of at most 255
// bytes.
class CodePacker {
public:
    explicit CodePacker(QByteArray& out) : out_(out) {}

    void write(int code, int bits) {
        // Fewer than 8 bits are held between calls and codes have at most 12, so the accumulator
        // never needs more than 19.
        acc_ |= static_cast<std::uint32_t>(code) << used_;
        used_ += bits;
        while (used_ >= 8) {
            byte(static_cast<std::uint8_t>(acc_ & 0xFF));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    void finish() {
        if (used_ > 0) byte(static_cast<std::uint8_t>(acc_ & 0xFF));
        acc_ = 0;
        used_ = 0;
        flushBlock();
        out_.append('\0');
    }

private:
    void byte(std::uint8_t b) {
        block_.append(static_cast<char>(b));
        if (block_.size() == 255) flushBlock();
    }
    // An empty block is skipped because a zero length byte would end the picture data; only finish
    // writes that.
    void flushBlock() {
        if (block_.isEmpty()) return;
        out_.append(static_cast<char>(block_.size()));
        out_.append(block_);
        block_.clear();
    }

    QByteArray& out_;
    QByteArray block_;
    std::uint32_t acc_ = 0;
    int used_ = 0;
};

// Grows the longest known string and writes its code when the next index breaks it. With code size
// 2, the indices 1, 1, 1 become clear (4), 1, 6, end (5), where 6 was assigned to the pair 1, 1.
void compress(QByteArray& out, const std::vector<std::uint8_t>& indices, int minCodeSize) {
    const int clear = 1 << minCodeSize, end = clear + 1;
    CodePacker packer(out);
    std::unordered_map<std::uint32_t, int> table;
    int next = end + 1, bits = minCodeSize + 1;
    packer.write(clear, bits);
    int prefix = -1;
    for (std::uint8_t c : indices) {
        if (prefix < 0) {
            prefix = c;
            continue;
        }
        // A string is its prefix code and one more index, packed into one unique key.
        const std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | c;
        const auto it = table.find(key);
        if (it != table.end()) {
            prefix = it->second;
            continue;
        }
        packer.write(prefix, bits);
        if (next < 4096) {
            table.emplace(key, next);
            // The decoder widens its codes once it has assigned the last code of a width.
            if (next == (1 << bits) && bits < 12) ++bits;
            ++next;
        } else {
            // All 4096 codes are taken. The clear code still goes out at the old width; only then
            // do both sides start again.
            packer.write(clear, bits);
            table.clear();
            next = end + 1;
            bits = minCodeSize + 1;
        }
        prefix = c;
    }
    if (prefix >= 0) packer.write(prefix, bits);
    packer.write(end, bits);
    packer.finish();
}

} // namespace

bool WriteGif(QIODevice& device, int width, int height, const std::vector<std::uint8_t>& indices,
              const std::vector<COLORREF>& palette) {
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF || palette.empty() || palette.size() > 256 ||
        indices.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return false;
    // An index past the palette could also exceed the code size chosen from it.
    for (std::uint8_t i : indices)
        if (i >= palette.size()) return false;
    int tableBits = 1;
    while ((1u << tableBits) < palette.size()) ++tableBits;

    QByteArray out("GIF89a");
    put16(out, width);
    put16(out, height);
    // Five colours need 3 bits, which gives 0xA2 and a table of 8 entries; the unused ones are
    // filled with black.
    out.append(static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
    out.append('\0'); // background colour index
    out.append('\0'); // no aspect ratio
    for (int i = 0; i < (1 << tableBits); ++i) {
        const COLORREF c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : 0;
        out.append(static_cast<char>(GetRValue(c)));
        out.append(static_cast<char>(GetGValue(c)));
        out.append(static_cast<char>(GetBValue(c)));
    }
    out.append(',');
    put16(out, 0);
    put16(out, 0);
    put16(out, width);
    put16(out, height);
    out.append('\0'); // no local table, not interlaced
    // GIF allows no code size below 2, even for two colours.
    const int minCodeSize = tableBits < 2 ? 2 : tableBits;
    out.append(static_cast<char>(minCodeSize));
    compress(out, indices, minCodeSize);
    out.append(';');
    // A short write counts as failure, like an error.
    return device.write(out) == out.size();
}
