/*
 * Counts progress calls against the last window in shown, and serves both kinds of question from
 * one script in the order they are asked.
 */
#include "tests/support/doubles/scriptedfileoperationdialogs.h"

namespace shell {

void ScriptedFileOperationDialogs::beginProgress(QWidget* owner, const QString& title, bool showNames) {
    shown.append({owner, title, showNames});
}

bool ScriptedFileOperationDialogs::progress(const QString&, const QString&, qint64, qint64) {
    if (shown.isEmpty() || shown.last().ended)
        ++stepsWithoutWindow;
    else
        ++shown.last().steps;
    // steps_ runs on across windows and cancelAt_ is absolute: after 3 steps cancelAtStep(2) sets
    // 5, so the fifth call returns false. An untouched 0 never matches, as the count starts at 1.
    return ++steps_ != cancelAt_;
}

void ScriptedFileOperationDialogs::endProgress() {
    if (!shown.isEmpty()) shown.last().ended = true;
}

Answer ScriptedFileOperationDialogs::confirmReplace(QWidget*, const QString& target, const QString& source) {
    asked.append({Question::Replace, target, source});
    return next();
}

Answer ScriptedFileOperationDialogs::confirmCreateFolder(QWidget*, const QString& folder) {
    asked.append({Question::CreateFolder, folder, {}});
    return next();
}

Answer ScriptedFileOperationDialogs::next() { return script_.isEmpty() ? Answer::Yes : script_.takeFirst(); }

} // namespace shell
