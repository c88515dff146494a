#pragma once

#include <QList>
#include <QString>

#include <optional>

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

    void answer(std::optional<QString> text) { script_.append(std::move(text)); }
    QString ask(const QString& prompt, const QString& title, const QString& preset) override;

    QList<Asked> asked;

private:
    QList<std::optional<QString>> script_;
    InputBoxService* previous_;
};

} // namespace forms
