/*
 * Converts between Windows-1252 bytes and UTF-16 text. A table of 256 characters, built at compile
 * time, serves decoding with one lookup per byte. Encoding passes the ranges equal to Latin-1
 * straight through and searches the 32 special characters for the rest.
 */
#include "platform/runtime/cp1252.h"

namespace cp1252 {
namespace {

// 0x80..0x9F; everything else is identical to Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr Table kTable = [] {
    Table t{};
    for (int b = 0; b < 256; ++b) t[b] = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : static_cast<char16_t>(b);
    return t;
}();

} // namespace

const Table& table() { return kTable; }

char16_t toUnicode(unsigned char byte) { return kTable[byte]; }

int fromUnicode(char16_t ch) {
    // 0x80 to 0x9F must go through the search: U+0081 is found there and gives 0x81, U+0080 is not
    // and gives -1.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return ch;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch) return 0x80 + i;
    return -1;
}

QString decode(const char* data, qsizetype size) { return decode(data, size, kTable); }

QString decode(const char* data, qsizetype size, const Table& bytes) {
    // An empty text stays as Latin-1 makes it: null without data, empty otherwise.
    if (size <= 0) return QString::fromLatin1(data, size);
    QString text(size, Qt::Uninitialized);
    QChar* const out = text.data();
    for (qsizetype i = 0; i < size; ++i) out[i] = QChar(bytes[static_cast<unsigned char>(data[i])]);
    return text;
}

// dst needs room for text.size() bytes, and no terminating zero is added. A character made of two
// surrogates becomes two question marks.
char* encodeTo(QStringView text, char* dst, bool breaksAsBlanks) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            *dst++ = breaksAsBlanks && (u == '\r' || u == '\n') ? ' ' : static_cast<char>(u);
        } else if (u >= 0xA0 && u <= 0xFF) {
            *dst++ = static_cast<char>(u);
        } else {
            const int byte = fromUnicode(u);
            *dst++ = static_cast<char>(byte < 0 ? '?' : byte);
        }
    }
    return dst;
}

void encodeAppend(QStringView text, QByteArray& out) {
    const qsizetype start = out.size();
    // One byte per QChar, so the final size is known beforehand.
    out.resize(start + text.size());
    encodeTo(text, out.data() + start);
}

QByteArray encode(QStringView text) {
    QByteArray out;
    encodeAppend(text, out);
    return out;
}

} // namespace cp1252
