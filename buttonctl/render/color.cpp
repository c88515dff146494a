/*
 * Converts between RGB and integer HSL, derives the 64 shades of a surface colour, stores and
 * loads that colour, and builds a palette of the most frequent colours. Setters that touch a shade
 * input end in ComputeShades; the gradient type is no such input. ExchangeBlob has to run before
 * SerializeBlob loads, because it picks the format class that decides which fields are read. A
 * histogram is created, filled and then handed to BuildPopularityPalette, whose sort ends the
 * match of index and key, so no pixels can be added afterwards.
 */
#include "buttonctl/render/color.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

int channel(double v) { return std::clamp(static_cast<int>(v * 255.0), 0, 255); }

} // namespace

Hsl RgbToHsl(COLORREF c) {
    constexpr double k = 0.00392156862745098;
    const double r = GetRValue(c) * k, g = GetGValue(c) * k, b = GetBValue(c) * k;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2;
    Hsl out;
    out.l = static_cast<int>(l * 100);
    // Greys leave here with hue and saturation 0; the divisions below would have a zero divisor.
    if (mx == mn) return out;
    const double d = mx - mn;
    const double s = l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
    double h = 0;
    // Tested in this order; the last case that matches wins.
    if (r == mx) h = (g - b) / d;
    if (g == mx) h = 2 + (b - r) / d;
    // The order matters for ties. In magenta red and blue are both highest: the red case gives -1,
    // or -60 degrees, and this one replaces it with 5, or 300 degrees.
    if (b == mx) h = 4 + (r - g) / d;
    out.h = static_cast<int>(h * 360 * 0.16666666666666666);
    out.s = static_cast<int>(s * 100);
    return out;
}

COLORREF HslToRgb(int h, int s, int l) {
    const double L = l * 0.01, S = s * 0.01;
    // v becomes the highest channel and m the lowest; mid1 climbs from m to v within a sextant and
    // mid2 falls. Hue 30, saturation 100, lightness 50 give v 1, m 0, sextant 0 and f 0.5, hence
    // RGB(255, 127, 0).
    const double v = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    if (v <= 0) return 0;
    const double m = 2 * L - v;
    const double sv = (v - m) / v;
    double x = h * 0.002777777777777778;
    if (x < 0) x += 1;
    // Hues outside one turn (360 and up, or below -360) are folded into it.
    if (x < 0 || x >= 1) x -= std::floor(x);
    x *= 6;
    const int sextant = std::min(static_cast<int>(x), 5);
    const double f = x - sextant;
    const double vsf = v * sv * f;
    const double mid1 = m + vsf, mid2 = v - vsf;
    double R = 0, G = 0, B = 0;
    switch (sextant) {
    case 0: R = v, G = mid1, B = m; break;
    case 1: R = mid2, G = v, B = m; break;
    case 2: R = m, G = v, B = mid1; break;
    case 3: R = m, G = mid2, B = v; break;
    case 4: R = mid1, G = m, B = v; break;
    default: R = v, G = m, B = mid2; break;
    }
    return RGB(channel(R), channel(G), channel(B));
}

CColor::CColor() { ComputeShades(); }

// m_formatClass is not copied and stays -1; it belongs to the restore of one object.
CColor::CColor(const CColor& other) : CBlob() { *this = other; }

CColor& CColor::operator=(const CColor& other) {
    if (this == &other) return *this;
    m_bSet = other.m_bSet;
    m_color = other.m_color;
    m_gradientFactor = other.m_gradientFactor;
    m_render3DType = other.m_render3DType;
    m_gradientType = other.m_gradientType;
    ComputeShades();
    return *this;
}

void CColor::Reset() {
    m_color = kNoColor;
    m_gradientFactor = 4;
    m_render3DType = COLOR_RENDER_BEST_3D;
    m_gradientType = COLOR_GRADIENT_CLASSIC;
    SetColor(kNoColor);
}

void CColor::SetColor(COLORREF color) {
    m_bSet = 1;
    m_color = color;
    ComputeShades();
}

void CColor::SetGradientFactor(std::int16_t factor) {
    m_bSet = 1;
    m_gradientFactor = std::clamp<std::int16_t>(factor, 1, 8);
    ComputeShades();
}

void CColor::SetRender3DType(std::int16_t type) {
    m_bSet = 1;
    m_render3DType = ClampRender3DType(type);
    ComputeShades();
}

std::int16_t CColor::ClampRender3DType(std::int16_t type) { return type < 0 ? 0 : (type >= 2 ? 1 : type); }

void CColor::SetGradientType(std::int16_t type) { m_gradientType = std::clamp<std::int16_t>(type, 0, 3); }

void CColor::SetDesc(const ColorDesc& desc) {
    m_color = static_cast<COLORREF>(desc.color);
    m_gradientFactor = desc.gradientFactor;
    m_render3DType = desc.render3DType;
    m_gradientType = desc.gradientType;
    m_bSet = 1;
    ComputeShades();
}

void CColor::ComputeShades() {
    if (m_render3DType == COLOR_RENDER_BEST_3D) {
        // Channels from 156 up jump straight to 255: 155 becomes 205, 156 becomes 255.
        auto raise = [](int c) { return c + 50 > 205 ? 255 : c + 50; };
        int r = raise(GetRValue(m_color)), g = raise(GetGValue(m_color)), b = raise(GetBValue(m_color));
        // Very dark colours start from grey 96, or the gradient would have hardly any range. Black
        // with factor 4 then reaches 0 at shade 24.
        if (r < 96 && g < 96 && b < 96) r = g = b = 96;
        for (int i = 0; i < kShades; ++i) {
            const int step = i * m_gradientFactor;
            m_shades[static_cast<size_t>(i)] = RGB(std::max(r - step, 0), std::max(g - step, 0), std::max(b - step, 0));
        }
    } else if (m_render3DType == COLOR_RENDER_BEST_MATCH) {
        const Hsl hsl = RgbToHsl(m_color);
        const int l = std::clamp(hsl.l, 20, 80);
        // The clamped lightness sits at shade 32: 50 runs from 82 down to 19.
        for (int i = 0; i < kShades; ++i)
            m_shades[static_cast<size_t>(i)] = HslToRgb(hsl.h, hsl.s, std::clamp(l + 32 - i, 0, 100));
    }
}

void CColor::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteInt32(m_bSet);
        ar.WriteInt32(static_cast<std::int32_t>(m_color));
        ar.WriteInt16(m_gradientFactor);
        ar.WriteInt16(m_render3DType);
        return;
    }
    LoadFields(ar, std::nullopt);
}

void CColor::LoadFields(CArchive& ar, std::optional<bool> withGradientType) {
    const std::int32_t set = ar.ReadInt32();
    const std::int32_t color = ar.ReadInt32();
    const std::int16_t factor = ar.ReadInt16();
    const std::int16_t render = ar.ReadInt16();
    std::int16_t gradient = m_gradientType;
    if (withGradientType) gradient = *withGradientType ? ar.ReadInt16() : std::int16_t{0};
    // All fields are read into locals first, so a short archive leaves the colour and its shades
    // as they were.
    if (!ar.ok()) return;
    m_bSet = set;
    m_color = static_cast<COLORREF>(color);
    m_gradientFactor = factor;
    m_render3DType = render;
    m_gradientType = gradient;
    ComputeShades();
}

// An unlisted version such as 0x60001 gives -1, which SerializeFields treats like 0 and 1: the
// gradient type is not read and becomes 0.
std::int16_t CColor::FormatClassOf(std::uint32_t version) {
    if (version == 0x50000) return 0;
    if (version == 0x60000) return 1;
    if (version >= 0x70000) return 2;
    return -1;
}

bool CColor::ExchangeBlob(CPropExchange& px, const QString& name) {
    m_formatClass = FormatClassOf(px.GetVersion());
    return CBlob::ExchangeBlob(px, name);
}

bool CColor::SerializeBlob(CArchive& ar, bool) {
    SerializeFields(ar, m_formatClass);
    return ar.ok();
}

void CColor::SerializeFields(CArchive& ar, int version) {
    if (ar.IsStoring()) {
        Serialize(ar);
        ar.WriteInt16(m_gradientType);
        return;
    }
    LoadFields(ar, version >= 2);
}

ColorHistogram CreateColorHistogram() {
    ColorHistogram h(new (std::nothrow) HistogramEntry[65536]);
    if (!h) return h;
    // Each entry carries its key because sorting moves it away from its index.
    for (std::uint32_t i = 0; i < 65536; ++i) h[i] = {0, static_cast<std::uint16_t>(i)};
    return h;
}

void AddColorToHistogram(HistogramEntry* histogram, const std::uint8_t* pixel) {
    // Drops the low bits of each channel: the bytes 8, 4, 8 give 2048 + 32 + 1 = 2081, and the
    // palette turns 2081 back into 8, 4, 8.
    const unsigned key = ((pixel[2] >> 3u) << 11u) | ((pixel[1] >> 2u) << 5u) | (pixel[0] >> 3u);
    HistogramEntry& e = histogram[key];
    // Stops at 65535; wrapping to 0 would push the commonest colour to the end.
    if (e.count < 0xFFFF) ++e.count;
}

int CompareHistogramCounts(const void* a, const void* b) {
    return static_cast<int>(static_cast<const HistogramEntry*>(b)->count) -
           static_cast<int>(static_cast<const HistogramEntry*>(a)->count);
}

void BuildPopularityPalette(HistogramEntry* histogram, std::uint32_t* palette, int n) {
    if (n <= 0) return;
    // The last entry (key 0xFFFF) keeps its place, as it always has; equal counts keep key order.
    std::stable_sort(histogram, histogram + 65535, [](const HistogramEntry& a, const HistogramEntry& b) {
        return CompareHistogramCounts(&a, &b) < 0;
    });
    for (int k = 0; k < std::min(n, 65535); ++k) {
        const unsigned key = histogram[k].key;
        const unsigned b2 = (key >> 8u) & 0xF8u, b1 = (key >> 3u) & 0xFCu, b0 = (key << 3u) & 0xFFu;
        palette[k] = b0 | (b1 << 8u) | (b2 << 16u);
    }
}

void FreeColorHistogram(ColorHistogram& histogram) { histogram.reset(); }
