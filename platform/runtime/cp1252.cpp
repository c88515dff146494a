#include "platform/runtime/cp1252.h"

#include <cstdint>
#include <cstring>

namespace cp1252 {
namespace {

// 0x80..0x9F; everything else is identical to Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

int fromUnicode(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return ch;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch) return 0x80 + i;
    return -1;
}

QString decode(const char* data, qsizetype size) {
    QString text = QString::fromLatin1(data, size);
    // Plain ASCII, by far the common case, is done; eight bytes are tested at a time.
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data + i, 8);
        if (w & 0x8080808080808080ULL) break;
    }
    if (i + 8 > size) {
        while (i < size && !(data[i] & 0x80)) ++i;
        if (i == size) return text;
    }
    // Latin-1 already gives the right character for every byte outside 0x80..0x9F.
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte >= 0x80 && byte <= 0x9F) text[i] = QChar(kHigh[byte - 0x80]);
    }
    return text;
}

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
    out.resize(start + text.size());
    encodeTo(text, out.data() + start);
}

QByteArray encode(QStringView text) {
    QByteArray out;
    encodeAppend(text, out);
    return out;
}

} // namespace cp1252
