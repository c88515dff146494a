#include "platform/forms/inputbox.h"

#include "platform/forms/shutdown.h"

namespace forms {
namespace {

InputBoxService* service = nullptr;

} // namespace

QString InputBox(const QString& prompt, const QString& title, const QString& preset) {
    return askUnlessShuttingDown([&] { return service ? service->ask(prompt, title, preset) : preset; });
}

void setInputBoxService(InputBoxService* s) { service = s; }
InputBoxService* inputBoxService() { return service; }

ScriptedInputBoxes::ScriptedInputBoxes() : previous_(service) { service = this; }
ScriptedInputBoxes::~ScriptedInputBoxes() {
    if (service == this) service = previous_;
}

QString ScriptedInputBoxes::ask(const QString& prompt, const QString& title, const QString& preset) {
    asked.append({prompt, title, preset});
    if (script_.isEmpty()) return preset;
    std::optional<QString> answer = script_.takeFirst();
    return answer.value_or(QString());
}

} // namespace forms
