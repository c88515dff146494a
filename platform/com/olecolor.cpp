#include "platform/com/olecolor.h"

#include <array>

namespace com {

namespace {

constexpr std::uint32_t rgb(int r, int g, int b) {
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
}

// The system colours of the classic desktop scheme, by index (0 scroll bar ... 30 menu bar).
// Index 25 has no colour of its own and answers black, as the system does.
constexpr std::array<std::uint32_t, 31> kSystemColors = {
    rgb(212, 208, 200), rgb(58, 110, 165),  rgb(10, 36, 106),   rgb(128, 128, 128), rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(255, 255, 255),
    rgb(212, 208, 200), rgb(212, 208, 200), rgb(128, 128, 128), rgb(10, 36, 106),   rgb(255, 255, 255),
    rgb(212, 208, 200), rgb(128, 128, 128), rgb(128, 128, 128), rgb(0, 0, 0),       rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(64, 64, 64),    rgb(212, 208, 200), rgb(0, 0, 0),       rgb(255, 255, 225),
    rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(166, 202, 240), rgb(192, 192, 192), rgb(10, 36, 106),
    rgb(212, 208, 200),
};

} // namespace

std::optional<std::uint32_t> TranslateOleColor(std::uint32_t ole) {
    if (ole == 0xFFFFFFFFu) return ole;
    switch (ole >> 24) {
    case 0x00: return ole;
    case 0x02: return ole & 0x00FFFFFFu;
    case 0x80: {
        const std::uint32_t index = ole & 0x00FFFFFFu;
        if (index < kSystemColors.size()) return kSystemColors[index];
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

} // namespace com
