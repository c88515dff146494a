#pragma once

// The version information of a library or program file. The file carries a block of its own in its
// data (made at compile time by EncodeVersionInfo, see below); GetFileVersionInfo finds it in the
// file and VerQueryValue reads its values by path, "\VarFileInfo\Translation" or
// "\StringFileInfo\040904B0\FileVersion".
//
// The block is a tree of nodes, little-endian: the node's length in bytes (its children included),
// the length of its value (text: UTF-16 units with the terminating zero; binary: bytes), its type
// (1 text, 0 binary), its key in UTF-16 ended by a zero, then from the next multiple of 4 (counted
// from the block's start) its value, then each child from a multiple of 4. The root's key is
// "VS_VERSION_INFO", its value the fixed part (52 bytes, signature 0xFEEF04BD, the file and
// product versions); its children are "StringFileInfo" with one string table named by language
// and code page ("040904B0") holding the strings, and "VarFileInfo" with "Translation", the pairs
// of language and code page as 16-bit numbers.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace shell {

// The block of a file, copied out of it.
using VersionBlock = QByteArray;

// A value of the block: its bytes (exactly the value's, inside the block) and whether it is text.
struct VersionValue {
    QByteArray data;
    bool text = false;
    // The text up to its terminating zero.
    QString Text() const;
};

// The block the file carries; none when the file cannot be read or holds no whole block.
std::optional<VersionBlock> GetFileVersionInfo(const QString& path);
// The value at a path of names separated by "\" (compared without regard to case); "\" alone is
// the fixed part. None when the path names no node or the block is damaged on the way.
std::optional<VersionValue> VerQueryValue(const VersionBlock& block, const QString& subBlock);

// --- the block a file carries ---

inline constexpr std::uint32_t kVersionSignature = 0xFEEF04BD;
inline constexpr std::size_t kFixedVersionSize = 52;

struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

// A string of the string table; keys and values are ASCII.
struct VersionString {
    std::string_view key;
    std::string_view value;
};

struct VersionInfoSpec {
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    // The language and code page that name the string table.
    VersionTranslation table;
    std::span<const VersionString> strings;
    // The translations "\VarFileInfo\Translation" lists (it may list none).
    std::span<const VersionTranslation> translations;
};

namespace versioninfo_detail {

// Writes bytes at a position; without a target it only counts them.
class Writer {
public:
    constexpr explicit Writer(unsigned char* out) : out_(out) {}
    constexpr std::size_t Pos() const { return pos_; }
    constexpr void U8(unsigned v) {
        if (out_) out_[pos_] = static_cast<unsigned char>(v & 0xFF);
        ++pos_;
    }
    constexpr void U16(unsigned v) {
        U8(v);
        U8(v >> 8);
    }
    constexpr void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    constexpr void Align() {
        while (pos_ % 4) U8(0);
    }
    constexpr void Text(std::string_view s) {
        for (char c : s) U16(static_cast<unsigned char>(c));
        U16(0);
    }
    // The node's length, written once its end is known.
    constexpr void PatchU16(std::size_t at, std::size_t v) {
        if (out_) {
            out_[at] = static_cast<unsigned char>(v & 0xFF);
            out_[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
        }
    }

private:
    unsigned char* out_;
    std::size_t pos_ = 0;
};

// Opens a node: its header and key, aligned for the value; the start is handed back for Close.
constexpr std::size_t Open(Writer& w, std::string_view key, std::size_t valueLength, bool text) {
    w.Align();
    const std::size_t start = w.Pos();
    w.U16(0);
    w.U16(static_cast<unsigned>(valueLength));
    w.U16(text ? 1 : 0);
    w.Text(key);
    w.Align();
    return start;
}

constexpr void Close(Writer& w, std::size_t start) { w.PatchU16(start, w.Pos() - start); }

constexpr char kHex[] = "0123456789ABCDEF";

} // namespace versioninfo_detail

// The key of the root node.
inline constexpr std::string_view kVersionInfoKey = "VS_VERSION_INFO";

// Encodes the block into out and answers its size; with out null it only measures.
constexpr std::size_t EncodeVersionInfo(const VersionInfoSpec& spec, unsigned char* out) {
    using namespace versioninfo_detail;
    Writer w(out);
    const std::size_t root = Open(w, kVersionInfoKey, kFixedVersionSize, false);
    w.U32(kVersionSignature);
    w.U32(0x00010000);
    w.U32((std::uint32_t{spec.fileVersion[0]} << 16) | spec.fileVersion[1]);
    w.U32((std::uint32_t{spec.fileVersion[2]} << 16) | spec.fileVersion[3]);
    w.U32((std::uint32_t{spec.productVersion[0]} << 16) | spec.productVersion[1]);
    w.U32((std::uint32_t{spec.productVersion[2]} << 16) | spec.productVersion[3]);
    for (int i = 0; i < 7; ++i) w.U32(0); // flags mask, flags, system, type, subtype, date
    {
        const std::size_t info = Open(w, "StringFileInfo", 0, true);
        char name[9] = {};
        const std::uint32_t id = (std::uint32_t{spec.table.language} << 16) | spec.table.codePage;
        for (int i = 0; i < 8; ++i) name[i] = kHex[(id >> (28 - 4 * i)) & 0xF];
        const std::size_t table = Open(w, std::string_view(name, 8), 0, true);
        for (const VersionString& s : spec.strings) {
            const std::size_t node = Open(w, s.key, s.value.size() + 1, true);
            w.Text(s.value);
            Close(w, node);
        }
        Close(w, table);
        Close(w, info);
    }
    {
        const std::size_t var = Open(w, "VarFileInfo", 0, true);
        const std::size_t translation = Open(w, "Translation", spec.translations.size() * 4, false);
        for (const VersionTranslation& t : spec.translations) {
            w.U16(t.language);
            w.U16(t.codePage);
        }
        Close(w, translation);
        Close(w, var);
    }
    Close(w, root);
    return w.Pos();
}

// The block of a spec as an array, for a file to carry in its data:
//   constexpr std::size_t n = EncodeVersionInfo(spec, nullptr);
//   [[gnu::used]] alignas(4) constexpr auto block = VersionInfoBlock<n>(spec);
template <std::size_t N> constexpr std::array<unsigned char, N> VersionInfoBlock(const VersionInfoSpec& spec) {
    std::array<unsigned char, N> block{};
    EncodeVersionInfo(spec, block.data());
    return block;
}

} // namespace shell
