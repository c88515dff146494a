#pragma once

#include "platform/forms/colordialog.h"
#include "tests/support/doubles/installedwhilealive.h"

#include <QList>

#include <cstdint>
#include <optional>

class QWidget;

namespace forms {

// Records every request and answers from a script (a colour, or std::nullopt for Cancel); an
// empty script cancels. Installs itself while it lives.
class ScriptedColorDialogs final : public ColorDialogService, private InstalledWhileAlive<ColorDialogService> {
public:
    struct Asked {
        QWidget* owner;
        std::int32_t initial;
    };

    ScriptedColorDialogs() : InstalledWhileAlive(this) {}

    void answer(std::optional<std::int32_t> color) { script_.append(color); }
    std::optional<std::int32_t> chooseColor(QWidget* owner, std::int32_t initial) override;

    QList<Asked> asked;

private:
    QList<std::optional<std::int32_t>> script_;
};

} // namespace forms
