/*
 * Turns identifiers from text into their fields and back, and defines the well-known ones used by
 * the platform. Text from outside goes through parse, which reports bad input as an empty
 * optional; constants go through of, which ends the program instead. The constants are built
 * during static initialisation, so static initialisers in other source files cannot count on them
 * being ready.
 */
#include "platform/com/guid.h"

#include <cstdio>
#include <cstdlib>

namespace com {

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Guid> Guid::parse(QStringView text) {
    // Braces are accepted only as a pair: 38 characters with both shrink to 36, and any other
    // length is refused below.
    if (text.size() == 38 && text.front() == u'{' && text.back() == u'}') text = text.mid(1, 36);
    if (text.size() != 36) return std::nullopt;
    // 8-4-4-4-12 hex digits; the dashes at 8, 13, 18 and 23.
    std::array<std::uint8_t, 16> bytes{};
    int n = 0;
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != u'-') return std::nullopt;
            continue;
        }
        const int d = hexDigit(text[i]);
        if (d < 0) return std::nullopt;
        // n counts hex digits, not characters, so the dashes do not shift the bytes. The high
        // digit comes first: "C0" makes the byte 0x0C, then 0xC0.
        bytes[static_cast<size_t>(n / 2)] = static_cast<std::uint8_t>(bytes[static_cast<size_t>(n / 2)] << 4 | d);
        ++n;
    }
    Guid g;
    // Shifts build the number in the order of the text, whatever the machine's byte order:
    // "00020400" gives 0x00020400.
    g.data1 = std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
    g.data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    g.data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    for (size_t i = 0; i < 8; ++i) g.data4[i] = bytes[8 + i];
    return g;
}

Guid Guid::of(const char* text) {
    const std::optional<Guid> g = parse(QString::fromLatin1(text));
    if (!g) {
        std::fprintf(stderr, "malformed identifier in the program: %s\n", text);
        std::abort();
    }
    return *g;
}

QString Guid::toString() const {
    char buffer[40];
    // The text takes 38 characters and a terminating null, which fit the 40 bytes. Digits come out
    // in upper case, though parse takes both.
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1, data2, data3,
                  data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return QString::fromLatin1(buffer);
}

const Guid IID_IUnknown = Guid::of("{00000000-0000-0000-C000-000000000046}");
const Guid IID_IDispatch = Guid::of("{00020400-0000-0000-C000-000000000046}");
const Guid IID_IClassFactory = Guid::of("{00000001-0000-0000-C000-000000000046}");
const Guid IID_IConnectionPointContainer = Guid::of("{B196B284-BAB4-101A-B69C-00AA00341D07}");
const Guid IID_IOleObject = Guid::of("{00000112-0000-0000-C000-000000000046}");
const Guid IID_IPropertyPage = Guid::of("{B196B28D-BAB4-101A-B69C-00AA00341D07}");
const Guid CLSID_StockColorPage = Guid::of("{0BE35201-8F91-11CE-9DE3-00AA004BB851}");
const Guid CLSID_StockFontPage = Guid::of("{0BE35200-8F91-11CE-9DE3-00AA004BB851}");

} // namespace com
