#pragma once

#include "platform/forms/inputbox.h"

#include <QList>
#include <QString>

#include <optional>

namespace forms {

// Records every question and answers from a script: a text, or std::nullopt for Cancel. An
// empty script answers the preset. Installs itself while it lives.
class ScriptedInputBoxes final : public InputBoxService {
public:
    struct Asked {
        QString prompt;
        QString title;
        QString preset;
    };

    ScriptedInputBoxes();
    ~ScriptedInputBoxes() override;
    ScriptedInputBoxes(const ScriptedInputBoxes&) = delete;
    ScriptedInputBoxes& operator=(const ScriptedInputBoxes&) = delete;

    void answer(std::optional<QString> text) { script_.append(std::move(text)); }
    QString ask(const QString& prompt, const QString& title, const QString& preset) override;

    QList<Asked> asked;

private:
    QList<std::optional<QString>> script_;
    InputBoxService* previous_;
};

} // namespace forms
