#pragma once

// The control's automation sub-objects: one surface colour, one text and the texture settings of
// a button, each reached through a read-only property of the control. They hold no value of their
// own: each describes the data of its owner, to which the owner links it after construction and
// after every property load. Their sets report no change to the container; they renew the face,
// and the control counts as modified, so that a container saves what was changed through them.

#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/color.h"
#include "buttonctl/render/text.h"

#include "platform/com/dispatch.h"

#include <QString>

#include <cstdint>
#include <span>

// What the sub-objects need of the control that owns them.
class CSubObjectOwner {
public:
    virtual ~CSubObjectOwner() = default;
    // The layout of the face renewed (the control counts as modified).
    virtual void RefreshLayout(bool redraw) = 0;
    virtual void RedrawButton(bool rebuild) = 0;
    virtual int Style() const = 0;
    // The face's parameter block (the texture settings live there).
    virtual BtnParams& FaceParams() = 0;
    virtual QString TextureFile() const = 0;
    // Stores the texture file name and loads it (the control's texture notification), without reporting.
    virtual void LoadTextureFile(const QString& name) = 0;
};

// A sub-object whose links are not set (before SetOwner, or after its control unlinked it on
// its way out) answers every call with E_UNEXPECTED.

// One surface colour of the button (`ISurfaceColor`).
class CSurfaceColor : public com::TableDispatch<CSurfaceColor> {
public:
    static const com::Guid& iid();
    static const com::MemberTable<CSurfaceColor>& Table();
    bool IsLinked() const { return m_owner && m_color; }

    void SetOwner(CSubObjectOwner* owner, CColor* color);
    CColor* Color() const { return m_color; }

    std::uint32_t GetColor() const { return m_color->GetColor(); }
    void SetColor(std::uint32_t oleColour);
    std::int16_t GetGradientType() const { return m_color->GetGradientType(); }
    void SetGradientType(std::int16_t v);
    std::int16_t GetGradientFactor() const { return m_color->GetGradientFactor(); }
    void SetGradientFactor(std::int16_t v);
    std::int16_t GetRender3DType() const { return m_color->GetRender3DType(); }
    void SetRender3DType(std::int16_t v);

private:
    CSubObjectOwner* m_owner = nullptr;
    CColor* m_color = nullptr;
};

// What a row of the text descriptor's table adds: the field of the text it reads and writes, or
// the bit of the flag word. Rows with an operation of their own leave it empty.
struct CTextDescriptorField {
    COLORREF CText::*colour = nullptr;
    std::int16_t CText::*number = nullptr;
    std::int32_t CText::*boolean = nullptr;
    std::int32_t flag = 0;
};

// One text of the button, the caption or a position text (`ITextDescriptor`).
class CTextDescriptor : public com::TableDispatch<CTextDescriptor, CTextDescriptorField> {
public:
    // The numbers of the descriptor's properties.
    enum Member : com::DispId {
        COLOR_NORMAL = 1,
        COLOR_MOUSE_OVER = 2,
        COLOR_PRESSED = 3,
        COLOR_SOLID_BACK = 4,
        COLOR_BORDER = 5,
        OFFSET_X = 6,
        OFFSET_Y = 7,
        SPECIAL_EFFECT = 8,
        SPECIAL_EFFECT_FACTOR = 9,
        ANGLE = 10,
        TRANSPARENT_FACTOR = 11,
        ANTIALIAS = 12,
        SOLID_BACK = 13,
        TEXT = 14,
        VISIBLE = 15,
        BORDER = 16,
        DOUBLE_SPACE = 17,
        SOLID_BACK_SHADOW = 18,
        COLOR_HIGHLIGHT = 19,
        COLOR_SHADOW = 20,
        COLOR_HALO = 21,
        COLOR_SOLID_BACK_SHADOW = 22,
    };
    CTextDescriptor() = default;
    // Describes the text of the other descriptor; the owner and the count stay.
    CTextDescriptor& operator=(const CTextDescriptor& other);

    static const com::Guid& iid();
    bool IsLinked() const { return m_owner && m_text; }

    void SetOwner(CSubObjectOwner* owner, CText* text);
    CText* Text() const { return m_text; }

    using Field = CTextDescriptorField;
    using Row = com::Member<CTextDescriptor, Field>;
    static const com::MemberTable<CTextDescriptor, Field>& Table();

private:
    static com::HRESULT getColour(CTextDescriptor& d, const Row& row, com::Args&, com::Variant& out);
    static com::HRESULT putColour(CTextDescriptor& d, const Row& row, com::Args&, const com::Variant& in);
    static com::HRESULT getNumber(CTextDescriptor& d, const Row& row, com::Args&, com::Variant& out);
    static com::HRESULT putNumber(CTextDescriptor& d, const Row& row, com::Args&, const com::Variant& in);
    static com::HRESULT getBoolean(CTextDescriptor& d, const Row& row, com::Args&, com::Variant& out);
    static com::HRESULT putBoolean(CTextDescriptor& d, const Row& row, com::Args&, const com::Variant& in);
    static com::HRESULT getFlag(CTextDescriptor& d, const Row& row, com::Args&, com::Variant& out);
    static com::HRESULT putFlag(CTextDescriptor& d, const Row& row, com::Args&, const com::Variant& in);
    static com::HRESULT putSpecialEffect(CTextDescriptor& d, const Row&, com::Args&, const com::Variant& in);
    static com::HRESULT putAngle(CTextDescriptor& d, const Row&, com::Args&, const com::Variant& in);
    static com::HRESULT getTransparentFactor(CTextDescriptor& d, const Row&, com::Args&, com::Variant& out);
    static com::HRESULT putTransparentFactor(CTextDescriptor& d, const Row&, com::Args&, const com::Variant& in);
    static com::HRESULT getString(CTextDescriptor& d, const Row&, com::Args&, com::Variant& out);
    static com::HRESULT putString(CTextDescriptor& d, const Row&, com::Args&, const com::Variant& in);

    // A set: the value converted to V, stored into the text by store (false when the value changes
    // nothing), and the face drawn anew from a rebuilt picture.
    template <class V, class Store> static com::HRESULT Set(CTextDescriptor& d, const com::Variant& in, Store store);

    CSubObjectOwner* m_owner = nullptr;
    CText* m_text = nullptr;
};

// The texture settings of the button (`ITexture`): views of the control's texture properties.
class CTexture : public com::TableDispatch<CTexture> {
public:
    static const com::Guid& iid();
    static const com::MemberTable<CTexture>& Table();
    bool IsLinked() const { return m_owner != nullptr; }

    void SetOwner(CSubObjectOwner* owner) { m_owner = owner; }

    QString GetFilepath() const { return m_owner->TextureFile(); }
    void SetFilepath(const QString& name) { m_owner->LoadTextureFile(name); }
    std::int16_t GetMode() const { return m_owner->FaceParams().TextureMode; }
    void SetMode(std::int16_t v);
    std::int16_t GetLightIntensity() const { return m_owner->FaceParams().TextureLightIntensity; }
    void SetLightIntensity(std::int16_t v);
    std::uint32_t GetColorToMix() const { return m_owner->FaceParams().TextureColorMix; }
    void SetColorToMix(std::uint32_t colour);
    std::int16_t GetPercentageColorMix() const { return m_owner->FaceParams().TextureColorMixPerc; }
    void SetPercentageColorMix(std::int16_t v);

private:
    CSubObjectOwner* m_owner = nullptr;
};
