#pragma once

#include <QString>

namespace forms {

// The caption under which a button, check box, option button, frame, tab or menu entry shows the
// text as it is. Such controls read "&" as the mark of their access key; a text of the user's data
// (a category, an artist, a file name) is no caption of the program and has no access key.
QString literalCaption(const QString& text);

} // namespace forms
