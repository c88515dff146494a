/*
 * Splits the style into buttons, icon and default button for the record, then answers with a
 * button result.
 */
#include "tests/support/doubles/scriptedmessageboxes.h"

#include <utility>

namespace forms {

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(messageBoxService()) { setMessageBoxService(this); }

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    if (messageBoxService() == this) setMessageBoxService(previous_);
}

int ScriptedMessageBoxes::show(const QString& text, int style, const QString& caption) {
    shown.append({text, caption, buttonsOf(style), iconOf(style), defaultButtonOf(style)});
    // Emptied before it runs, so a box opened inside the hook does not run it again. That inner
    // box also takes its scripted answer first.
    if (whileShown) std::exchange(whileShown, nullptr)();
    if (script_.isEmpty()) return defaultAnswerOf(style);
    return script_.takeFirst();
}

} // namespace forms
