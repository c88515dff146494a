#pragma once

// Version blocks made for tests, and files that carry them. Header only, so that the tests of the
// control library's about box build the same blocks.

#include "platform/shell/versioninfo.h"

#include "tests/support/testhilfen.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <vector>

namespace versionsblock {

// The block of the strings and translations; the string table is named by table.
inline QByteArray block(std::initializer_list<shell::VersionString> strings,
                        std::initializer_list<shell::VersionTranslation> translations,
                        shell::VersionTranslation table = {0x0409, 0x04B0}) {
    const std::vector<shell::VersionString> s(strings);
    const std::vector<shell::VersionTranslation> t(translations);
    const shell::VersionInfoSpec spec{{4, 0, 7, 12}, {4, 0, 0, 0}, table, s, t};
    QByteArray out(static_cast<qsizetype>(shell::EncodeVersionInfo(spec, nullptr)), '\0');
    shell::EncodeVersionInfo(spec, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

// The block of the library: file version 4.0.7.12, product version 4.0, US English in Unicode.
inline QByteArray libraryBlock() {
    return block({{"FileVersion", "4.0.7.12"}, {"ProductVersion", "4.0"}}, {{0x0409, 0x04B0}});
}

// Writes the bytes into a file of that path; its name back.
inline QString write(const QString& path, const QByteArray& bytes) {
    testhilfen::schreibe_Bytes(path, bytes);
    return path;
}

// The offset of the node with that key in a block.
inline qsizetype nodeOf(const QByteArray& block, const char* key) {
    QByteArray utf16;
    for (const char* c = key; *c; ++c) utf16.append(*c).append('\0');
    utf16.append('\0').append('\0');
    const qsizetype at = block.indexOf(utf16);
    return at < 0 ? -1 : at - 6;
}

inline void setU16(QByteArray& bytes, qsizetype at, std::uint16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>(v >> 8);
}

} // namespace versionsblock
