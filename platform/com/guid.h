#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace com {

// A class, interface or library identifier. Written as "{40B5CE80-C5A8-11D2-8183-00002440DFD8}"
// (upper case, with braces); read in either case, with or without braces.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    static std::optional<Guid> parse(QStringView text);
    // For identifiers written into the code; a malformed text is a fault of the program and
    // stops it.
    static Guid of(const char* text);
    QString toString() const;
    bool isNull() const { return *this == Guid{}; }

    friend bool operator==(const Guid&, const Guid&) = default;
};

// The identifiers of the layer's own interfaces.
extern const Guid IID_IUnknown;
extern const Guid IID_IDispatch;
extern const Guid IID_IClassFactory;
extern const Guid IID_IConnectionPointContainer;
extern const Guid IID_IOleObject;
extern const Guid IID_IPropertyPage;
// The stock property pages of colours and fonts that every design environment has.
extern const Guid CLSID_StockColorPage;
extern const Guid CLSID_StockFontPage;

} // namespace com

template <> struct std::hash<com::Guid> {
    std::size_t operator()(const com::Guid& g) const noexcept {
        std::size_t h = g.data1 ^ (std::size_t(g.data2) << 16) ^ (std::size_t(g.data3) << 32);
        for (std::uint8_t b : g.data4) h = h * 131 + b;
        return h;
    }
};
