#pragma once

#include "buttonctl/render/blob.h"
#include "buttonctl/render/color.h"

#include <QString>

#include <cstdint>

enum enumTextEffects : std::int16_t {
    EFFECT_NONE = 0,
    EFFECT_RAISED = 1,
    EFFECT_SUNKEN = 2,
    EFFECT_FLOATING = 3,
    EFFECT_HALO = 4,
    EFFECT_RAISEDHALO = 5,
    EFFECT_SUNKENHALO = 6,
    EFFECT_FLOATINGHALO = 7,
};

// The `Flags` bits of a text.
constexpr std::int32_t TEXT_ANTIALIAS = 1;
constexpr std::int32_t TEXT_DOUBLESPACE = 2;
constexpr std::int32_t TEXT_SOLIDBACKSHADOW = 4;

// One of the nine texts of a button (the caption and LT ... RB) with its colours and effects.
// Its persisted layout follows the version of the property set it is exchanged with.
class CText : public CBlob {
public:
    CText() = default;
    CText(const CText& other);
    CText& operator=(const CText& other);

    COLORREF ColorNormal = 0;
    COLORREF ColorMouseOver = kNoColor;
    COLORREF ColorPressed = kNoColor;
    std::int16_t OffsetX = 0;
    std::int16_t OffsetY = 0;
    std::int16_t SpecialEffect = EFFECT_NONE;
    std::int16_t SpecialEffectFactor = 2;
    std::int16_t Angle = 0;
    std::int16_t opacity = 255; // 255 - `TransparentFactor`
    std::int32_t SolidBack = 0;
    COLORREF ColorSolidBack = 0xC0C0C0;
    COLORREF ColorBorder = 0;
    std::int32_t Visible = 1;
    std::int32_t Border = 0;
    std::int32_t Flags = TEXT_SOLIDBACKSHADOW;
    COLORREF ColorSolidBackShadow = 0;
    COLORREF ColorHighlight = kNoColor;
    COLORREF ColorShadow = kNoColor;
    COLORREF ColorHalo = 0xFFFFFF;

    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }
    bool IsSet() const { return m_bSet; }
    void Reset();

    // The version of the property set whose layout the next Serialize uses.
    void SetVersion(std::uint32_t version) { m_version = version; }
    bool ExchangeBlob(CPropExchange& px, const QString& name) override;
    // The plain form: no compression for texts.
    bool SerializeBlob(CArchive& ar, bool compressed) override;
    void Serialize(CArchive& ar) override;
    // The layout of the template files, by their version n.
    void SerializeFields(CArchive& ar, int n);

private:
    void ExchangeLeading(CArchive& ar);
    void ExchangeBack(CArchive& ar);
    void ExchangeEffectColours(CArchive& ar);

    std::uint32_t m_version = 0x7000C;
    std::uint32_t m_textLength = 0;
    QString m_text;
    bool m_bSet = false;
};

// The string form of the framework's archives: a length prefix (1, 3 or 7 bytes) and the
// characters; wide strings carry the marker 0xFF 0xFFFE before the length and are UTF-16, others
// are 8-bit (Windows-1252).
void WriteArchiveString(CArchive& ar, const QString& s);
QString ReadArchiveString(CArchive& ar);
