// The member tables of the three sub-objects and the rules of their sets. The numbers are fixed:
// scripts built against the control depend on them.
#include "buttonctl/control/vorlo_subobjects.h"

#include "buttonctl/control/vorlo_ids.h"

#include "platform/com/olecolor.h"

#include <algorithm>
#include <array>

namespace {

using K = com::MemberKind;
using V = com::VType;

} // namespace

// --- CSurfaceColor ---

namespace {

using SurfaceRow = com::Member<CSurfaceColor>;
// The accessor is a template argument, so each property gets a plain accessor of its own that the
// table can hold as a constant.
template <auto Get> constexpr SurfaceRow::Getter surfaceGet = com::getterOf<CSurfaceColor, Get>;
template <auto Set> constexpr SurfaceRow::Setter surfacePut = com::setterOf<CSurfaceColor, Set>;

const SurfaceRow surfaceMembers[] = {
    com::propertyRow<CSurfaceColor>(1, "Color", V::Color, surfaceGet<&CSurfaceColor::GetColor>,
                                    surfacePut<&CSurfaceColor::SetColor>),
    com::propertyRow<CSurfaceColor>(2, "GradientType", V::Enum, surfaceGet<&CSurfaceColor::GetGradientType>,
                                    surfacePut<&CSurfaceColor::SetGradientType>),
    com::propertyRow<CSurfaceColor>(3, "GradientFactor", V::I2, surfaceGet<&CSurfaceColor::GetGradientFactor>,
                                    surfacePut<&CSurfaceColor::SetGradientFactor>),
    com::propertyRow<CSurfaceColor>(4, "Render3DType", V::Enum, surfaceGet<&CSurfaceColor::GetRender3DType>,
                                    surfacePut<&CSurfaceColor::SetRender3DType>),
};

} // namespace

const com::Guid& CSurfaceColor::iid() { return IID_ISurfaceColor; }

// The table is built on the first call and shared by every surface colour; the object to act on
// comes with each call.
const com::MemberTable<CSurfaceColor>& CSurfaceColor::Table() {
    static const com::MemberTable<CSurfaceColor> t{surfaceMembers};
    return t;
}

// Both links are set together because the accessors dereference them unchecked. IsLinked is false
// as soon as one of them is null.
void CSurfaceColor::SetOwner(CSubObjectOwner* owner, CColor* color) {
    m_owner = owner;
    m_color = color;
}

void CSurfaceColor::SetColor(std::uint32_t oleColour) {
    const std::optional<COLORREF> c = com::TranslateOleColor(oleColour);
    // A colour that cannot be translated is dropped without an error: the stored one stays and the
    // face is not renewed.
    if (!c) return;
    m_color->SetColor(*c);
    m_owner->RefreshLayout(false);
}

void CSurfaceColor::SetGradientType(std::int16_t v) {
    // A type outside the range is ignored, not moved to the nearest valid one, and causes no
    // refresh.
    if (v < COLOR_GRADIENT_CLASSIC || v > COLOR_GRADIENT_VERTICAL) return;
    m_color->SetGradientType(v);
    m_owner->RefreshLayout(false);
}

void CSurfaceColor::SetGradientFactor(std::int16_t v) {
    // The factor goes to the CColor as given; no range is applied at this point.
    m_color->SetGradientFactor(v);
    m_owner->RefreshLayout(false);
}

void CSurfaceColor::SetRender3DType(std::int16_t v) {
    m_color->SetRender3DType(v);
    m_owner->RefreshLayout(false);
}

// --- CTextDescriptor ---

namespace {

using TextRow = CTextDescriptor::Row;
using Field = CTextDescriptor::Field;

} // namespace

// Built inside the member function because the rows point to private operations of the class. One
// getter or setter serves many properties by reading from the row which member of CText it works
// on.
const com::MemberTable<CTextDescriptor, CTextDescriptor::Field>& CTextDescriptor::Table() {
    // Rows of a kind share one operation; the field of the text comes with the row.
    auto colour = [](com::DispId id, const char* name, COLORREF CText::*field) {
        // Only the member pointer that belongs to the row's kind is set. The others stay null, so
        // a row must be paired with the operations that read that same pointer.
        return TextRow{{id, name, K::Property, V::Color}, &getColour, &putColour, nullptr, Field{.colour = field}};
    };
    auto number = [](com::DispId id, const char* name, std::int16_t CText::*field) {
        return TextRow{{id, name, K::Property, V::I2}, &getNumber, &putNumber, nullptr, Field{.number = field}};
    };
    auto boolean = [](com::DispId id, const char* name, std::int32_t CText::*field) {
        return TextRow{{id, name, K::Property, V::Bool}, &getBoolean, &putBoolean, nullptr, Field{.boolean = field}};
    };
    // Flag rows carry a bit of CText::Flags instead of a member pointer, so several properties
    // share one word.
    auto flag = [](com::DispId id, const char* name, std::int32_t bit) {
        return TextRow{{id, name, K::Property, V::Bool}, &getFlag, &putFlag, nullptr, Field{.flag = bit}};
    };
    // The count must match the list: one row too many does not compile, one too few leaves an
    // empty row at the end. Rows written out in full have a setter with a rule of its own, or a
    // value that needs converting.
    static const std::array<TextRow, 22> rows{{
        colour(COLOR_NORMAL, "ColorNormal", &CText::ColorNormal),
        colour(COLOR_MOUSE_OVER, "ColorMouseOver", &CText::ColorMouseOver),
        colour(COLOR_PRESSED, "ColorPressed", &CText::ColorPressed),
        colour(COLOR_SOLID_BACK, "ColorSolidBack", &CText::ColorSolidBack),
        colour(COLOR_BORDER, "ColorBorder", &CText::ColorBorder),
        number(OFFSET_X, "OffsetX", &CText::OffsetX),
        number(OFFSET_Y, "OffsetY", &CText::OffsetY),
        {{SPECIAL_EFFECT, "SpecialEffect", K::Property, V::Enum},
         &getNumber,
         &putSpecialEffect,
         nullptr,
         Field{.number = &CText::SpecialEffect}},
        number(SPECIAL_EFFECT_FACTOR, "SpecialEffectFactor", &CText::SpecialEffectFactor),
        {{ANGLE, "Angle", K::Property, V::I2}, &getNumber, &putAngle, nullptr, Field{.number = &CText::Angle}},
        {{TRANSPARENT_FACTOR, "TransparentFactor", K::Property, V::I2}, &getTransparentFactor, &putTransparentFactor},
        flag(ANTIALIAS, "Antialias", TEXT_ANTIALIAS),
        boolean(SOLID_BACK, "SolidBack", &CText::SolidBack),
        {{TEXT, "Text", K::Property, V::String}, &getString, &putString},
        boolean(VISIBLE, "Visible", &CText::Visible),
        boolean(BORDER, "Border", &CText::Border),
        flag(DOUBLE_SPACE, "DoubleSpace", TEXT_DOUBLESPACE),
        flag(SOLID_BACK_SHADOW, "SolidBackShadow", TEXT_SOLIDBACKSHADOW),
        colour(COLOR_HIGHLIGHT, "ColorHighlight", &CText::ColorHighlight),
        colour(COLOR_SHADOW, "ColorShadow", &CText::ColorShadow),
        colour(COLOR_HALO, "ColorHalo", &CText::ColorHalo),
        colour(COLOR_SOLID_BACK_SHADOW, "ColorSolidBackShadow", &CText::ColorSolidBackShadow),
    }};
    // Made after the rows it is built from; both are static and last until the program ends.
    static const com::MemberTable<CTextDescriptor, Field> t{rows};
    return t;
}

CTextDescriptor& CTextDescriptor::operator=(const CTextDescriptor& other) {
    // Only the text link is taken over. Later sets through this descriptor change the other's text
    // but still redraw this descriptor's own owner.
    m_text = other.m_text;
    return *this;
}

const com::Guid& CTextDescriptor::iid() { return IID_ITextDescriptor; }

void CTextDescriptor::SetOwner(CSubObjectOwner* owner, CText* text) {
    m_owner = owner;
    m_text = text;
}

// Reads through the row's member pointer, so the five state and border colours and the four effect
// colours all pass through here.
com::HRESULT CTextDescriptor::getColour(CTextDescriptor& d, const Row& row, com::Args&, com::Variant& out) {
    out = com::Variant(std::uint32_t(d.m_text->*row.extra.colour));
    return com::S_OK;
}

// The common path of all the setters: convert, store, redraw. The store function decides whether
// the value is acceptable and reports it by its result.
template <class V, class Store>
com::HRESULT CTextDescriptor::Set(CTextDescriptor& d, const com::Variant& in, Store store) {
    V v{};
    com::HRESULT error = com::S_OK;
    // A value that does not convert ends the call with the conversion's error, before the text is
    // touched.
    if (!com::value(in, v, error)) return error;
    // The redraw follows the store so that the picture is rebuilt from the new value. A refused
    // value skips it, yet the caller still gets S_OK.
    if (store(*d.m_text, v)) d.m_owner->RedrawButton(true);
    return com::S_OK;
}

com::HRESULT CTextDescriptor::putColour(CTextDescriptor& d, const Row& row, com::Args&, const com::Variant& in) {
    return Set<std::uint32_t>(d, in, [&](CText& t, std::uint32_t v) {
        // Automatic (-1) stays; a colour without translation leaves the stored one as it is.
        const std::optional<COLORREF> c = com::TranslateOleColor(v);
        // The result tells Set whether anything was stored, so an untranslatable colour costs no
        // redraw.
        if (c) t.*row.extra.colour = *c;
        return c.has_value();
    });
}

// Also serves SpecialEffect and Angle, which differ from the plain numbers only in how they are
// set.
com::HRESULT CTextDescriptor::getNumber(CTextDescriptor& d, const Row& row, com::Args&, com::Variant& out) {
    out = com::Variant(d.m_text->*row.extra.number);
    return com::S_OK;
}

com::HRESULT CTextDescriptor::putNumber(CTextDescriptor& d, const Row& row, com::Args&, const com::Variant& in) {
    return Set<std::int16_t>(d, in, [&](CText& t, std::int16_t v) {
        // Stored without a range. A number that needs one has a setter of its own, as Angle does.
        t.*row.extra.number = v;
        return true;
    });
}

com::HRESULT CTextDescriptor::getBoolean(CTextDescriptor& d, const Row& row, com::Args&, com::Variant& out) {
    // The field is a 32-bit integer; any value but 0 reads as true.
    out = com::Variant(d.m_text->*row.extra.boolean != 0);
    return com::S_OK;
}

com::HRESULT CTextDescriptor::putBoolean(CTextDescriptor& d, const Row& row, com::Args&, const com::Variant& in) {
    return Set<bool>(d, in, [&](CText& t, bool v) {
        // Normalised to 1 or 0, whatever the incoming value was converted from.
        t.*row.extra.boolean = v ? 1 : 0;
        return true;
    });
}

com::HRESULT CTextDescriptor::getFlag(CTextDescriptor& d, const Row& row, com::Args&, com::Variant& out) {
    out = com::Variant((d.m_text->Flags & row.extra.flag) != 0);
    return com::S_OK;
}

com::HRESULT CTextDescriptor::putFlag(CTextDescriptor& d, const Row& row, com::Args&, const com::Variant& in) {
    return Set<bool>(d, in, [&](CText& t, bool v) {
        // Changes the row's bit and keeps the rest of the word. With Flags 5 and a bit of 4, false
        // gives 1 and true then gives 5 again.
        t.Flags = v ? t.Flags | row.extra.flag : t.Flags & ~row.extra.flag;
        return true;
    });
}

com::HRESULT CTextDescriptor::putSpecialEffect(CTextDescriptor& d, const Row&, com::Args&, const com::Variant& in) {
    return Set<std::int16_t>(d, in, [](CText& t, std::int16_t v) {
        // An effect outside the range is refused and the old one stays. The value names a choice,
        // so clamping would select an effect nobody asked for.
        if (v < EFFECT_NONE || v > EFFECT_FLOATINGHALO) return false;
        t.SpecialEffect = v;
        return true;
    });
}

com::HRESULT CTextDescriptor::putAngle(CTextDescriptor& d, const Row&, com::Args&, const com::Variant& in) {
    return Set<std::int16_t>(d, in, [&](CText& t, std::int16_t v) {
        // A frame draws its caption along its edge: it has no angle of its own.
        if (d.m_owner->Style() == STYLE_FRAME) return false;
        // Clamped, not wrapped round: 270 becomes 180, not -90.
        t.Angle = std::clamp<std::int16_t>(v, -180, 180);
        return true;
    });
}

com::HRESULT CTextDescriptor::getTransparentFactor(CTextDescriptor& d, const Row&, com::Args&, com::Variant& out) {
    // The property counts transparency while the text stores opacity: a stored 255 reads as 0, a
    // stored 0 as 255.
    out = com::Variant(std::int16_t(255 - d.m_text->opacity));
    return com::S_OK;
}

com::HRESULT CTextDescriptor::putTransparentFactor(CTextDescriptor& d, const Row&, com::Args&, const com::Variant& in) {
    return Set<std::int16_t>(d, in, [](CText& t, std::int16_t v) {
        // Clamping before the subtraction keeps the opacity within 0 to 255. A factor of 40 stores
        // 215 and reads back as 40; 300 counts as 255 and stores 0.
        t.opacity = static_cast<std::int16_t>(255 - std::clamp<std::int16_t>(v, 0, 255));
        return true;
    });
}

com::HRESULT CTextDescriptor::getString(CTextDescriptor& d, const Row&, com::Args&, com::Variant& out) {
    out = com::Variant(d.m_text->GetText());
    return com::S_OK;
}

com::HRESULT CTextDescriptor::putString(CTextDescriptor& d, const Row&, com::Args&, const com::Variant& in) {
    return Set<QString>(d, in, [](CText& t, const QString& v) {
        // Goes through SetText, not a member pointer, and redraws even when the text is the same
        // as before.
        t.SetText(v);
        return true;
    });
}

// --- CTexture ---

namespace {

using TextureRow = com::Member<CTexture>;
// The same scheme as for the surface colour: one accessor for each property, chosen at compile
// time.
template <auto Get> constexpr TextureRow::Getter textureGet = com::getterOf<CTexture, Get>;
template <auto Set> constexpr TextureRow::Setter texturePut = com::setterOf<CTexture, Set>;

// Filepath differs from the other rows: its setter hands the name to the owner to load and asks
// for no refresh itself. The rest write into the owner's parameter block.
const TextureRow textureMembers[] = {
    com::propertyRow<CTexture>(1, "Filepath", V::String, textureGet<&CTexture::GetFilepath>,
                               texturePut<&CTexture::SetFilepath>),
    com::propertyRow<CTexture>(2, "Mode", V::Enum, textureGet<&CTexture::GetMode>, texturePut<&CTexture::SetMode>),
    com::propertyRow<CTexture>(3, "LightIntensity", V::I2, textureGet<&CTexture::GetLightIntensity>,
                               texturePut<&CTexture::SetLightIntensity>),
    com::propertyRow<CTexture>(4, "ColorToMix", V::Color, textureGet<&CTexture::GetColorToMix>,
                               texturePut<&CTexture::SetColorToMix>),
    com::propertyRow<CTexture>(5, "PercentageColorMix", V::I2, textureGet<&CTexture::GetPercentageColorMix>,
                               texturePut<&CTexture::SetPercentageColorMix>),
};

} // namespace

const com::Guid& CTexture::iid() { return IID_ITexture; }

const com::MemberTable<CTexture>& CTexture::Table() {
    static const com::MemberTable<CTexture> t{textureMembers};
    return t;
}

// The mode and the percentages follow the rules of the control's own texture properties, so that
// the renderer never sees a value outside its tables.
void CTexture::SetMode(std::int16_t v) {
    // An unknown mode is ignored and the current one stays, whereas the percentages below are
    // clamped.
    if (v < TEXTURE_NONE || v > TEXTURE_INSIDE) return;
    // FaceParams gives a reference, so this writes straight into the owner's block; the refresh
    // comes after, once the new value is in place.
    m_owner->FaceParams().TextureMode = v;
    m_owner->RefreshLayout(false);
}

void CTexture::SetLightIntensity(std::int16_t v) {
    // Out-of-range values are moved to the nearest end: 150 stores 100 and -5 stores 0.
    m_owner->FaceParams().TextureLightIntensity = std::clamp<std::int16_t>(v, 0, 100);
    m_owner->RefreshLayout(false);
}

// The colour to mix is stored as given, automatic or not.
void CTexture::SetColorToMix(std::uint32_t colour) {
    // No translation takes place here, unlike in the surface and text colours, so no value is
    // refused and GetColorToMix returns the number that was set.
    m_owner->FaceParams().TextureColorMix = colour;
    m_owner->RefreshLayout(false);
}

void CTexture::SetPercentageColorMix(std::int16_t v) {
    // The same limits as the light intensity. The face is refreshed even when clamping leaves the
    // stored value unchanged.
    m_owner->FaceParams().TextureColorMixPerc = std::clamp<std::int16_t>(v, 0, 100);
    m_owner->RefreshLayout(false);
}
