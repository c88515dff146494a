#pragma once

#include <QString>

namespace forms {

// The input box answers the text entered, or an empty text when the user cancels.
class InputBoxService {
public:
    virtual ~InputBoxService() = default;
    virtual QString ask(const QString& prompt, const QString& title, const QString& preset) = 0;
};

// Asks through the installed service; without one it answers the preset.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& preset = {});

void setInputBoxService(InputBoxService* service);
InputBoxService* inputBoxService();

} // namespace forms
