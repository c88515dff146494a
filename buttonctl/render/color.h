#pragma once

#include "buttonctl/render/blob.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// Colours of the control: 32-bit values with red in the low byte, green in the second and blue in
// the third byte. -1 (all bytes 0xFF) means "not set"; the place that reads it applies its fallback.
using COLORREF = std::uint32_t;
constexpr COLORREF kNoColor = 0xFFFFFFFFu;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Hue in degrees, saturation and lightness in percent, all truncated towards zero. A hue of the
// red case can be negative (down to -60).
struct Hsl {
    int h = 0;
    int s = 0;
    int l = 0;
};
Hsl RgbToHsl(COLORREF c);
// Takes negative hues by adding one turn. A hue of 360 or more wraps to 0..359.
COLORREF HslToRgb(int h, int s, int l);

// The descriptor record of one stock colour or template entry, taken over without clamping.
struct ColorDesc {
    std::int32_t color = -1;
    std::int16_t gradientFactor = 4;
    std::int16_t render3DType = 1;
    std::int16_t gradientType = 0;
};

enum enumGradientRender : std::int16_t { COLOR_RENDER_BEST_MATCH = 0, COLOR_RENDER_BEST_3D = 1 };
enum enumGradientType : std::int16_t {
    COLOR_GRADIENT_CLASSIC = 0,
    COLOR_GRADIENT_HORIZONTAL = 1,
    COLOR_GRADIENT_DIAGONAL = 2,
    COLOR_GRADIENT_VERTICAL = 3,
};

// The colour of one surface state of the button: a base colour, its gradient settings and the
// 64 shades the face renderer paints with (0 lightest, 63 darkest). The shades are recomputed
// after every change that affects them and never persisted.
class CColor : public CBlob {
public:
    static constexpr int kShades = 64;

    CColor();
    CColor(const CColor& other);
    CColor& operator=(const CColor& other);

    void Reset();
    void SetColor(COLORREF color);
    void SetGradientFactor(std::int16_t factor);
    // Negative types become 0, types of 2 and above 1.
    void SetRender3DType(std::int16_t type);
    static std::int16_t ClampRender3DType(std::int16_t type);
    void SetGradientType(std::int16_t type);
    void SetDesc(const ColorDesc& desc);
    void ComputeShades();

    bool IsSet() const { return m_bSet != 0; }
    COLORREF GetColor() const { return m_color; }
    std::int16_t GetGradientFactor() const { return m_gradientFactor; }
    std::int16_t GetRender3DType() const { return m_render3DType; }
    std::int16_t GetGradientType() const { return m_gradientType; }
    COLORREF Shade(int i) const { return m_shades[static_cast<size_t>(i)]; }
    const std::array<COLORREF, kShades>& Shades() const { return m_shades; }
    std::int16_t FormatClass() const { return m_formatClass; }

    void Serialize(CArchive& ar) override;
    bool ExchangeBlob(CPropExchange& px, const QString& name) override;
    bool SerializeBlob(CArchive& ar, bool compressed) override;
    // Writes the 14-byte form; reads the gradient type only from version 2 on.
    void SerializeFields(CArchive& ar, int version);

    // The format class a property-set version selects for the next restore.
    static std::int16_t FormatClassOf(std::uint32_t propertySetVersion);

private:
    // Reads the four leading fields and, by the argument, the gradient type: nullopt keeps the
    // current one, false resets it to 0, true reads it. Nothing changes when the archive fails.
    void LoadFields(CArchive& ar, std::optional<bool> withGradientType);

    std::int32_t m_bSet = 0;
    COLORREF m_color = kNoColor;
    std::int16_t m_gradientFactor = 4;
    std::int16_t m_render3DType = COLOR_RENDER_BEST_3D;
    std::array<COLORREF, kShades> m_shades{};
    std::int16_t m_gradientType = COLOR_GRADIENT_CLASSIC;
    std::int16_t m_formatClass = -1;
};

// The 16-bit colour histogram of the popularity palette: 65536 entries of a count and a 5-6-5
// key (bits 11..15 from the third pixel byte, 5..10 from the second, 0..4 from the first).
struct HistogramEntry {
    std::uint16_t count;
    std::uint16_t key;
};
using ColorHistogram = std::unique_ptr<HistogramEntry[]>;

// Null when the memory cannot be had; the caller then skips the palette.
ColorHistogram CreateColorHistogram();
void AddColorToHistogram(HistogramEntry* histogram, const std::uint8_t* pixel);
// The n most frequent colours (n at most 65535), 4 bytes each in pixel byte order.
void BuildPopularityPalette(HistogramEntry* histogram, std::uint32_t* palette, int n);
void FreeColorHistogram(ColorHistogram& histogram);
// Sort order of the palette: higher counts first.
int CompareHistogramCounts(const void* a, const void* b);
