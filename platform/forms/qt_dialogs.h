#pragma once

#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"

namespace forms {

// Message boxes on QMessageBox, with German button texts.
class QtMessageBoxes final : public MessageBoxService {
public:
    int show(const QString& text, int style, const QString& caption) override;
};

// Input boxes on QInputDialog.
class QtInputBoxes final : public InputBoxService {
public:
    QString ask(const QString& prompt, const QString& title, const QString& preset) override;
};

// Turns the CR-separated lines of a message text into line feeds for display.
QString displayText(const QString& text);

} // namespace forms
