#pragma once

#include "platform/forms/filedialog.h"
#include "tests/support/doubles/installedwhilealive.h"

#include <QList>
#include <QString>

#include <optional>

namespace forms {

// Records every request and answers from a script (a path, or std::nullopt for Cancel); an
// empty script cancels. Installs itself while it lives.
class ScriptedFileDialogs final : public FileDialogService, private InstalledWhileAlive<FileDialogService> {
public:
    ScriptedFileDialogs() : InstalledWhileAlive(this) {}

    void answer(std::optional<QString> path) { script_.append(std::move(path)); }
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;

    QList<FileDialogRequest> asked;

private:
    QList<std::optional<QString>> script_;
};

} // namespace forms
