#include "buttonctl/control/vorlofont.h"

#include "buttonctl/control/vorloctrl.h"

#include <algorithm>
#include <iterator>

namespace {

// The numbers of a font object's properties, as every font object of the layer has them.
enum : com::DispId {
    NAME = 0,
    SIZE = 2,
    BOLD = 3,
    ITALIC = 4,
    UNDERLINE = 5,
    STRIKETHROUGH = 6,
    WEIGHT = 7,
    CHARSET = 8
};

// The character sets as the fonts of stored buttons name them; Qt keeps none, so the default.
constexpr std::int16_t kDefaultCharset = 1;

com::Variant read(const QFont& f, com::DispId id) {
    switch (id) {
    case NAME: return com::Variant(f.family());
    case SIZE: return com::Variant(f.pointSizeF());
    case BOLD: return com::Variant(f.weight() >= QFont::Bold);
    case ITALIC: return com::Variant(f.italic());
    case UNDERLINE: return com::Variant(f.underline());
    case STRIKETHROUGH: return com::Variant(f.strikeOut());
    case WEIGHT: return com::Variant(std::int16_t(f.weight()));
    default: return com::Variant(kDefaultCharset);
    }
}

// False when the value does not suit the property.
bool write(QFont& f, com::DispId id, const com::Variant& v) {
    switch (id) {
    case NAME: {
        const auto name = v.toString();
        if (!name || name->isEmpty()) return false;
        f.setFamily(*name);
        return true;
    }
    case SIZE: {
        const auto size = v.toR8();
        if (!size || *size <= 0 || *size > 1000) return false;
        f.setPointSizeF(*size);
        return true;
    }
    case WEIGHT: {
        const auto weight = v.toI4();
        if (!weight || *weight < 1 || *weight > 1000) return false;
        f.setWeight(static_cast<QFont::Weight>(*weight));
        return true;
    }
    case CHARSET: return v.toI4().has_value();
    default: {
        const auto on = v.toBool();
        if (!on) return false;
        if (id == BOLD) f.setWeight(*on ? QFont::Bold : QFont::Normal);
        if (id == ITALIC) f.setItalic(*on);
        if (id == UNDERLINE) f.setUnderline(*on);
        if (id == STRIKETHROUGH) f.setStrikeOut(*on);
        return true;
    }
    }
}

constexpr com::DispId kProperties[] = {NAME, SIZE, BOLD, ITALIC, UNDERLINE, STRIKETHROUGH, WEIGHT, CHARSET};

struct Name {
    com::DispId id;
    const char* name;
};
constexpr Name kNames[] = {{NAME, "Name"},     {SIZE, "Size"},           {BOLD, "Bold"},
                           {ITALIC, "Italic"}, {UNDERLINE, "Underline"}, {STRIKETHROUGH, "Strikethrough"},
                           {WEIGHT, "Weight"}, {CHARSET, "Charset"}};

} // namespace

const com::Guid& CFontObject::iid() {
    static const com::Guid id = com::Guid::of("{BEF6E003-A874-101A-8BBA-00AA00300CAB}");
    return id;
}

void* CFontObject::QueryInterface(const com::Guid& id) {
    if (id == iid() || id == com::IID_IDispatch) {
        AddRef();
        return static_cast<com::Dispatch*>(this);
    }
    return Unknown::QueryInterface(id);
}

com::HRESULT CFontObject::invoke(com::DispId id, com::Invoke kind, com::Args& args, com::Variant* result) {
    if (std::find(std::begin(kProperties), std::end(kProperties), id) == std::end(kProperties))
        return com::DISP_E_MEMBERNOTFOUND;
    if (!m_owner) return com::E_UNEXPECTED;
    if (kind == com::Invoke::Put) {
        if (args.size() != 1) return com::DISP_E_BADPARAMCOUNT;
        QFont font = m_owner->TextFont(m_position);
        if (!write(font, id, args[0])) return com::E_INVALIDARG;
        m_owner->SetFont(m_position, font);
        return com::S_OK;
    }
    if (!args.empty()) return com::DISP_E_BADPARAMCOUNT;
    if (result) *result = read(m_owner->TextFont(m_position), id);
    return com::S_OK;
}

com::HRESULT CFontObject::idOfName(const QString& name, com::DispId* id) {
    for (const Name& n : kNames)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            if (id) *id = n.id;
            return com::S_OK;
        }
    return com::DISP_E_UNKNOWNNAME;
}

std::optional<QFont> CFontObject::FontOf(com::Dispatch& font) {
    QFont f;
    for (com::DispId id : {NAME, SIZE, WEIGHT, ITALIC, UNDERLINE, STRIKETHROUGH}) {
        com::Args none;
        com::Variant v;
        if (font.invoke(id, com::Invoke::Get, none, &v) != com::S_OK || !write(f, id, v)) return std::nullopt;
    }
    return f;
}
