/*
 * Puts a question to the input box service held in one file-wide pointer.
 */
#include "platform/forms/inputbox.h"

#include "platform/forms/shutdown.h"

namespace forms {
namespace {

// Not owned: nothing here deletes it, and setting null brings back the preset as answer.
InputBoxService* service = nullptr;

} // namespace

QString InputBox(const QString& prompt, const QString& title, const QString& preset) {
    return askUnlessShuttingDown([&] { return service ? service->ask(prompt, title, preset) : preset; });
}

void setInputBoxService(InputBoxService* s) { service = s; }
InputBoxService* inputBoxService() { return service; }

} // namespace forms
