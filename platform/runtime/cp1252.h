#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The data files of a database folder are Windows-1252 bytes. One table maps all 256 bytes
// both ways; the five bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the control characters of the same value, so every byte survives a round trip.
namespace cp1252 {

// The character of every byte.
using Table = std::array<char16_t, 256>;
const Table& table();

QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }
// Decodes by a table of the caller's (table() with some bytes standing for other characters):
// one lookup per byte, straight into the text.
QString decode(const char* data, qsizetype size, const Table& bytes);

// Writes the encoding of text (one byte per character) to dst and answers the end; with
// breaksAsBlanks, CR and LF are written as blanks.
char* encodeTo(QStringView text, char* dst, bool breaksAsBlanks = false);
// Appends the encoding of text to out; a character outside the table is written as '?'.
void encodeAppend(QStringView text, QByteArray& out);
QByteArray encode(QStringView text);

// The character a single byte stands for, and the byte of a character (-1 when it has none).
char16_t toUnicode(unsigned char byte);
int fromUnicode(char16_t ch);

} // namespace cp1252
