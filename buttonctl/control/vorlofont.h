#pragma once

#include "platform/com/dispatch.h"

#include <QFont>

#include <optional>

class CVorloCtrl;

// The font of one text of a button as an automation font object (name, size, bold, italic,
// underline, strikethrough, weight, character set). It holds no font of its own: it reads and
// changes the control's font of its position, and a change counts as a change of the control's font
// property. Once the control is gone it answers E_UNEXPECTED.
class CFontObject : public com::Dispatch {
public:
    static const com::Guid& iid();

    CFontObject(CVorloCtrl* owner, int position) : m_owner(owner), m_position(position) {}
    void Detach() { m_owner = nullptr; }

    com::HRESULT invoke(com::DispId id, com::Invoke kind, com::Args& args, com::Variant* result) override;
    com::HRESULT idOfName(const QString& name, com::DispId* id) override;
    void* QueryInterface(const com::Guid& iid) override;

    // The font a font object describes, read through its dispatch interface (any font object, also
    // one of another library); nullopt when it does not answer as a font.
    static std::optional<QFont> FontOf(com::Dispatch& font);

private:
    CVorloCtrl* m_owner;
    int m_position;
};
