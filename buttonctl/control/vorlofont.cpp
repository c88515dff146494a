/*
 * Reads and changes single properties of a QFont by their dispatch numbers. An automation call
 * comes through the member table to get or put; both fetch the control's font afresh, and put
 * hands its changed copy back through SetFont. TakeStored and FontOf fill a font through the same
 * write, so one set of range checks holds for automation, stored and foreign values. The callers
 * differ in what a refusal means: put fails the call, TakeStored goes on, FontOf gives up.
 */
#include "buttonctl/control/vorlofont.h"

#include "buttonctl/control/vorloctrl.h"

namespace {

using enum CFontObject::Member;

// The character sets as the fonts of stored buttons name them; Qt keeps none, so the default.
constexpr std::int16_t kDefaultCharset = 1;

com::Variant read(const QFont& f, com::DispId id) {
    switch (id) {
    case NAME: return com::Variant(f.family());
    case SIZE: return com::Variant(f.pointSizeF());
    // Bold is derived from the weight: 600 reads as false, 700 and above as true.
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
    // Any value that converts to an integer is accepted but not kept, so Charset still reads as 1
    // afterwards.
    case CHARSET: return v.toI4().has_value();
    default: {
        const auto on = v.toBool();
        if (!on) return false;
        // Overwrites a finer weight: a font of weight 300 set to not bold ends at 400.
        if (id == BOLD) f.setWeight(*on ? QFont::Bold : QFont::Normal);
        if (id == ITALIC) f.setItalic(*on);
        if (id == UNDERLINE) f.setUnderline(*on);
        if (id == STRIKETHROUGH) f.setStrikeOut(*on);
        return true;
    }
    }
}

} // namespace

void CFontObject::TakeStored(QFont& f, const QString& name, double points, int weight, bool italic, bool underline,
                             bool strikethrough) {
    // The results are dropped on purpose, since each part stands alone: size 12 with weight 0
    // changes the size and keeps the old weight.
    write(f, NAME, com::Variant(name));
    write(f, SIZE, com::Variant(points));
    write(f, WEIGHT, com::Variant(static_cast<std::int32_t>(weight)));
    write(f, ITALIC, com::Variant(italic));
    write(f, UNDERLINE, com::Variant(underline));
    write(f, STRIKETHROUGH, com::Variant(strikethrough));
}

const com::Guid& CFontObject::iid() {
    static const com::Guid id = com::Guid::of("{BEF6E003-A874-101A-8BBA-00AA00300CAB}");
    return id;
}

const com::MemberTable<CFontObject>& CFontObject::Table() {
    using V = com::VType;
    static const Row rows[] = {
        com::propertyRow<CFontObject>(NAME, "Name", V::String, &get, &put),
        com::propertyRow<CFontObject>(SIZE, "Size", V::Variant, &get, &put),
        com::propertyRow<CFontObject>(BOLD, "Bold", V::Bool, &get, &put),
        com::propertyRow<CFontObject>(ITALIC, "Italic", V::Bool, &get, &put),
        com::propertyRow<CFontObject>(UNDERLINE, "Underline", V::Bool, &get, &put),
        com::propertyRow<CFontObject>(STRIKETHROUGH, "Strikethrough", V::Bool, &get, &put),
        com::propertyRow<CFontObject>(WEIGHT, "Weight", V::I2, &get, &put),
        com::propertyRow<CFontObject>(CHARSET, "Charset", V::I2, &get, &put),
    };
    static const com::MemberTable<CFontObject> t{rows};
    return t;
}

com::HRESULT CFontObject::get(CFontObject& f, const Row& row, com::Args&, com::Variant& out) {
    out = read(f.m_owner->TextFont(f.m_position), row.id);
    return com::S_OK;
}

com::HRESULT CFontObject::put(CFontObject& f, const Row& row, com::Args&, const com::Variant& in) {
    // Works on a copy, so a refused value leaves the control's font untouched. The owner must
    // still be linked here.
    QFont font = f.m_owner->TextFont(f.m_position);
    if (!write(font, row.id, in)) return com::E_INVALIDARG;
    f.m_owner->SetFont(f.m_position, font);
    return com::S_OK;
}

std::optional<QFont> CFontObject::FontOf(com::Dispatch& font) {
    QFont f;
    // Bold is not asked for, because writing it after the weight would flatten 600, which reads as
    // not bold, to 400. One failed read or refused value rejects the whole font.
    for (com::DispId id : {NAME, SIZE, WEIGHT, ITALIC, UNDERLINE, STRIKETHROUGH}) {
        com::Args none;
        com::Variant v;
        if (font.invoke(id, com::Invoke::Get, none, &v) != com::S_OK || !write(f, id, v)) return std::nullopt;
    }
    return f;
}
