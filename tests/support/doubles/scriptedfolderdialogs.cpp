/*
 * Notes owner and title even when the answer is Cancel, then spends one scripted answer.
 */
#include "tests/support/doubles/scriptedfolderdialogs.h"

namespace forms {

std::optional<QString> ScriptedFolderDialogs::chooseFolder(QWidget* owner, const QString& title) {
    asked.append({owner, title});
    if (script_.isEmpty()) return std::nullopt;
    return script_.takeFirst();
}

} // namespace forms
