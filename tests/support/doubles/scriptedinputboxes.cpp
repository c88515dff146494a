/*
 * Swaps itself in through the service's getter and setter, then serves each question from the
 * script.
 */
#include "tests/support/doubles/scriptedinputboxes.h"

namespace forms {

ScriptedInputBoxes::ScriptedInputBoxes() : previous_(inputBoxService()) { setInputBoxService(this); }

ScriptedInputBoxes::~ScriptedInputBoxes() {
    // Restores only while still installed, so a service set later stays in place.
    if (inputBoxService() == this) setInputBoxService(previous_);
}

QString ScriptedInputBoxes::ask(const QString& prompt, const QString& title, const QString& preset) {
    asked.append({prompt, title, preset});
    if (script_.isEmpty()) return preset;
    std::optional<QString> answer = script_.takeFirst();
    // A scripted Cancel reaches the caller as an empty string.
    return answer.value_or(QString());
}

} // namespace forms
