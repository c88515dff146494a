#pragma once

#include "platform/forms/msgbox.h"

#include <QList>
#include <QString>

#include <functional>

namespace forms {

// Records every message box and answers from a script; an empty script answers the default
// button. Installs itself while it lives.
class ScriptedMessageBoxes final : public MessageBoxService {
public:
    struct Shown {
        QString text;
        QString caption;
        int buttons = 0;
        int icon = 0;
        int defaultButton = 1;
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void answer(int result) { script_.append(result); }
    int show(const QString& text, int style, const QString& caption) override;

    QList<Shown> shown;
    // Runs once while the next box is shown, as the user may act in its event loop.
    std::function<void()> whileShown;

private:
    QList<int> script_;
    MessageBoxService* previous_;
};

} // namespace forms
