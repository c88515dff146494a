#pragma once

#include "platform/com/dispatch.h"

#include <QFont>

#include <optional>

class CVorloCtrl;

// The font of one text of a button as an automation font object (name, size, bold, italic,
// underline, strikethrough, weight, character set). It holds no font of its own: it reads and
// changes the control's font of its position, and a change counts as a change of the control's font
// property. Once the control is gone it answers E_UNEXPECTED.
class CFontObject : public com::TableDispatch<CFontObject> {
public:
    // The numbers of a font object's properties, as every font object of the layer has them.
    enum Member : com::DispId {
        NAME = 0,
        SIZE = 2,
        BOLD = 3,
        ITALIC = 4,
        UNDERLINE = 5,
        STRIKETHROUGH = 6,
        WEIGHT = 7,
        CHARSET = 8
    };

    static const com::Guid& iid();
    static const com::MemberTable<CFontObject>& Table();
    bool IsLinked() const { return m_owner != nullptr; }

    CFontObject(CVorloCtrl* owner, int position) : m_owner(owner), m_position(position) {}
    void Detach() { m_owner = nullptr; }

    // The font a font object describes, read through its dispatch interface (any font object, also
    // one of another library); nullopt when it does not answer as a font.
    static std::optional<QFont> FontOf(com::Dispatch& font);
    // A font as a stored form (a property set, a template) holds it, taken into f by the checks of
    // the font's own properties: a name, size or weight they refuse leaves that part as it was.
    static void TakeStored(QFont& f, const QString& name, double points, int weight, bool italic, bool underline,
                           bool strikethrough);

private:
    using Row = com::Member<CFontObject>;
    static com::HRESULT get(CFontObject& f, const Row& row, com::Args&, com::Variant& out);
    static com::HRESULT put(CFontObject& f, const Row& row, com::Args&, const com::Variant& in);

    CVorloCtrl* m_owner;
    int m_position;
};
