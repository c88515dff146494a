/*
 * Copies the request into asked, then uses up scripted answers first in, first out.
 */
#include "tests/support/doubles/scriptedfiledialogs.h"

namespace forms {

std::optional<QString> ScriptedFileDialogs::chooseFile(const FileDialogRequest& request) {
    asked.append(request);
    if (script_.isEmpty()) return std::nullopt;
    return script_.takeFirst();
}

} // namespace forms
