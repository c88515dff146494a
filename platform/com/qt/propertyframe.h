#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/result.h"

#include <QString>

#include <vector>

class QWidget;

namespace com {

// The property frame: a modal dialog "<caption> Properties" with one tab per page and the buttons
// OK ("id_1"), Cancel ("id_2") and Apply ("id_12321"). The pages are made by their class ids
// (createInstance) and given the objects; the frame runs until one of its buttons or the window's
// close ends it. S_OK when it ran; the result of the creation when a page could not be made
// (nothing is shown then), E_INVALIDARG without objects or pages.
HRESULT showPropertyFrame(QWidget* owner, const QString& caption, const std::vector<Ptr<Dispatch>>& objects,
                          const std::vector<Guid>& pages);

} // namespace com
