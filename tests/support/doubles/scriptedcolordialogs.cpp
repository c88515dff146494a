/*
 * Notes owner and initial colour, then uses up the oldest scripted answer, one per call.
 */
#include "tests/support/doubles/scriptedcolordialogs.h"

namespace forms {

std::optional<std::int32_t> ScriptedColorDialogs::chooseColor(QWidget* owner, std::int32_t initial) {
    asked.append({owner, initial});
    if (script_.isEmpty()) return std::nullopt;
    return script_.takeFirst();
}

} // namespace forms
