#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/unknown.h"

#include <QString>

#include <vector>

class QWidget;

namespace com {

// A property page: one tab of a property frame, editing the objects the frame was opened for.
// The frame hands the page its objects, then asks it for its window, made as a child of the
// frame's window; the frame keeps the window and deletes it when it closes. A page may reach the
// frame's buttons through its window's top-level window: OK is "id_1", Cancel "id_2", Apply
// "id_12321".
class PropertyPage : public virtual Unknown {
public:
    static const Guid& iid() { return IID_IPropertyPage; }
    // The objects the page edits, one per selected object; again whenever the selection changes.
    virtual void setObjects(std::vector<Ptr<Dispatch>> objects) = 0;
    // The caption of the page's tab.
    virtual QString title() const = 0;
    // Makes the page's window inside the frame.
    virtual QWidget* createWindow(QWidget* frame) = 0;
};

} // namespace com
