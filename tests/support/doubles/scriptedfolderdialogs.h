#pragma once

#include "platform/forms/folderdialog.h"
#include "tests/support/doubles/installedwhilealive.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace forms {

// Records every request and answers from a script (a path, or std::nullopt for Cancel); an
// empty script cancels. Installs itself while it lives.
class ScriptedFolderDialogs final : public FolderDialogService, private InstalledWhileAlive<FolderDialogService> {
public:
    struct Asked {
        QWidget* owner;
        QString title;
    };

    ScriptedFolderDialogs() : InstalledWhileAlive(this) {}

    void answer(std::optional<QString> path) { script_.append(std::move(path)); }
    std::optional<QString> chooseFolder(QWidget* owner, const QString& title) override;

    QList<Asked> asked;

private:
    QList<std::optional<QString>> script_;
};

} // namespace forms
