/*
 * Copies, loads and stores a button text with its colours and effects. Serialize picks its layout
 * from m_version, which must be set beforehand, while SerializeFields follows a template version
 * passed in; both share the Exchange helpers, which write or read depending on the archive's
 * direction. Loading fills a temporary object that is assigned to this one only when the archive
 * is still good. Strings with their own length prefix go through WriteArchiveString and
 * ReadArchiveString.
 */
#include "buttonctl/render/text.h"

#include "platform/runtime/cp1252.h"

CText::CText(const CText& other) : CBlob() { *this = other; }

// The CBlob part is not assigned. A new field must be added here by hand, or copies, Reset and
// loading will lose it.
CText& CText::operator=(const CText& other) {
    if (this == &other) return *this;
    ColorNormal = other.ColorNormal;
    ColorMouseOver = other.ColorMouseOver;
    ColorPressed = other.ColorPressed;
    OffsetX = other.OffsetX;
    OffsetY = other.OffsetY;
    SpecialEffect = other.SpecialEffect;
    SpecialEffectFactor = other.SpecialEffectFactor;
    Angle = other.Angle;
    opacity = other.opacity;
    SolidBack = other.SolidBack;
    ColorSolidBack = other.ColorSolidBack;
    ColorBorder = other.ColorBorder;
    Visible = other.Visible;
    Border = other.Border;
    Flags = other.Flags;
    ColorSolidBackShadow = other.ColorSolidBackShadow;
    ColorHighlight = other.ColorHighlight;
    ColorShadow = other.ColorShadow;
    ColorHalo = other.ColorHalo;
    m_version = other.m_version;
    m_textLength = other.m_textLength;
    m_text = other.m_text;
    m_bSet = other.m_bSet;
    return *this;
}

void CText::SetText(const QString& text) {
    m_textLength = static_cast<std::uint32_t>(text.size());
    m_text = text;
    m_bSet = true;
}

void CText::Reset() {
    // The assignment below would bring in the default version 0x7000C, so the layout in use is
    // saved and put back.
    const std::uint32_t version = m_version;
    *this = CText();
    m_version = version;
}

bool CText::ExchangeBlob(CPropExchange& px, const QString& name) {
    // Must come before the base exchange, because Serialize chooses its layout from m_version.
    m_version = px.GetVersion();
    return CBlob::ExchangeBlob(px, name);
}

bool CText::SerializeBlob(CArchive& ar, bool) {
    Serialize(ar);
    return ar.ok();
}

namespace {

// The overload follows the field's type and so fixes its stored width: changing a field from 16 to
// 32 bits changes the format.
void exchange(CArchive& ar, std::int16_t& v) { ar.IsStoring() ? ar.WriteInt16(v) : void(v = ar.ReadInt16()); }
void exchange(CArchive& ar, std::int32_t& v) { ar.IsStoring() ? ar.WriteInt32(v) : void(v = ar.ReadInt32()); }
void exchange(CArchive& ar, COLORREF& v) {
    ar.IsStoring() ? ar.WriteInt32(static_cast<std::int32_t>(v)) : void(v = static_cast<COLORREF>(ar.ReadInt32()));
}

} // namespace

// The field groups both layouts share, in their stored order.
void CText::ExchangeLeading(CArchive& ar) {
    exchange(ar, ColorNormal);
    exchange(ar, ColorMouseOver);
    for (std::int16_t* f : {&OffsetX, &OffsetY, &SpecialEffect, &SpecialEffectFactor, &Angle}) exchange(ar, *f);
}

void CText::ExchangeBack(CArchive& ar) {
    // Opacity takes 16 bits and the other six fields 32 each, 26 bytes in all; their order is part
    // of the format.
    exchange(ar, opacity);
    exchange(ar, Flags);
    exchange(ar, SolidBack);
    exchange(ar, ColorSolidBack);
    exchange(ar, ColorBorder);
    exchange(ar, Visible);
    exchange(ar, Border);
}

void CText::ExchangeEffectColours(CArchive& ar) {
    for (COLORREF* c : {&ColorSolidBackShadow, &ColorHighlight, &ColorShadow, &ColorHalo}) exchange(ar, *c);
}

void CText::Serialize(CArchive& ar) {
    const std::uint32_t v = m_version;
    if (ar.IsStoring()) {
        // An empty text stores nothing, not even a zero length.
        if (m_text.isEmpty()) return;
        ar.WriteInt32(static_cast<std::int32_t>(m_text.size()));
        ExchangeLeading(ar);
        // The groups add up by version: 0x60000 has ColorPressed but no back fields, and 0x70003
        // has all groups followed by 8-bit text.
        if (v >= 0x60000) exchange(ar, ColorPressed);
        if (v >= 0x70000) ExchangeBack(ar);
        if (v >= 0x70003) ExchangeEffectColours(ar);
        if (v >= 0x7000C) {
            WriteArchiveString(ar, m_text);
        } else if (v == 0x7000B) {
            for (QChar c : m_text) ar.WriteInt16(static_cast<std::int16_t>(c.unicode()));
        } else {
            ar.WriteBytes(cp1252::encode(m_text));
        }
        return;
    }
    // Everything is read into a copy first, so a damaged block changes nothing.
    CText t;
    // Keeps the final assignment from replacing the version with the default; fields the layout
    // lacks do take their defaults.
    t.m_version = v;
    const std::int32_t length = ar.ReadInt32();
    t.ExchangeLeading(ar);
    if (v >= 0x60000) exchange(ar, t.ColorPressed);
    if (v >= 0x70000) t.ExchangeBack(ar);
    if (v >= 0x70003) t.ExchangeEffectColours(ar);
    if (!ar.ok() || length < 0) {
        ar.Fail();
        return;
    }
    QString s;
    // Here the string brings its own prefix, so the length read above serves only for the negative
    // check.
    if (v >= 0x7000C) {
        s = ReadArchiveString(ar);
    } else if (v == 0x7000B) {
        // Widened to 64 bits, so doubling a huge length cannot overflow before it is compared with
        // what remains.
        if (static_cast<qint64>(length) * 2 > ar.Remaining()) {
            ar.Fail();
            return;
        }
        for (std::int32_t i = 0; i < length; ++i) s += QChar(static_cast<char16_t>(ar.ReadInt16()));
    } else if (length <= ar.Remaining()) {
        s = cp1252::decode(ar.ReadBytes(length));
    }
    // A short 8-bit text is dropped and the rest kept, as the old reader did.
    if (!ar.ok()) return;
    if (!s.isEmpty()) t.SetText(s);
    *this = t;
}

void CText::SerializeFields(CArchive& ar, int n) {
    // Starts from the current values, so fields that version n lacks stay as they are, unlike in
    // Serialize. The text stands before the back fields here, not at the end.
    CText t(*this);
    t.ExchangeLeading(ar);
    if (n >= 1) {
        exchange(ar, t.ColorPressed);
        if (ar.IsStoring()) {
            WriteArchiveString(ar, m_text);
        } else {
            const QString s = ReadArchiveString(ar);
            t.m_text.clear();
            t.m_textLength = 0;
            if (!s.isEmpty()) t.SetText(s);
        }
    }
    if (n >= 2) t.ExchangeBack(ar);
    if (n >= 5) t.ExchangeEffectColours(ar);
    if (ar.IsLoading() && ar.ok()) *this = t;
}

void WriteArchiveString(CArchive& ar, const QString& s) {
    const auto n = static_cast<std::uint32_t>(s.size());
    char marker[3] = {'\xFF', '\xFE', '\xFF'};
    ar.WriteBytes(QByteArrayView(marker, 3));
    // A length of 5 takes one byte; 300 takes 0xFF and then 16 bits. 0xFFFE is the wide marker and
    // 0xFFFF announces a 32-bit length, so neither is written as a 16-bit length.
    if (n < 0xFF) {
        ar.WriteBytes(QByteArray(1, static_cast<char>(n)));
    } else if (n < 0xFFFE) {
        ar.WriteBytes(QByteArray(1, '\xFF'));
        ar.WriteInt16(static_cast<std::int16_t>(n));
    } else {
        ar.WriteBytes(QByteArray(1, '\xFF'));
        ar.WriteInt16(-1);
        ar.WriteUInt32(n);
    }
    for (QChar c : s) ar.WriteInt16(static_cast<std::int16_t>(c.unicode()));
}

namespace {

// The length prefix; the wide marker may stand once before it.
std::uint32_t readLength(CArchive& ar, bool& wide) {
    for (int round = 0; round < 2; ++round) {
        // The appended zero keeps at(0) valid when the read returns nothing; the caller then
        // checks the archive's state.
        std::uint32_t n = static_cast<std::uint8_t>(ar.ReadBytes(1).append(char(0)).at(0));
        if (n < 0xFF) return n;
        n = static_cast<std::uint16_t>(ar.ReadInt16());
        if (n == 0xFFFE && round == 0) {
            wide = true;
            continue;
        }
        if (n < 0xFFFF) return n;
        return ar.ReadUInt32();
    }
    ar.Fail();
    return 0;
}

} // namespace

QString ReadArchiveString(CArchive& ar) {
    bool wide = false;
    const std::uint32_t n = readLength(ar, wide);
    if (!ar.ok()) return {};
    const qint64 bytes = wide ? 2LL * n : n;
    // Checked before reserve, so a damaged length cannot ask for a huge allocation.
    if (bytes > ar.Remaining()) {
        ar.Fail();
        return {};
    }
    if (!wide) return cp1252::decode(ar.ReadBytes(static_cast<qsizetype>(n)));
    QString s;
    s.reserve(static_cast<qsizetype>(n));
    for (std::uint32_t i = 0; i < n; ++i) s += QChar(static_cast<char16_t>(ar.ReadInt16()));
    return s;
}
