#pragma once

#include "platform/forms/installed.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace forms {

// Lets the user choose a folder; std::nullopt when he cancels.
class FolderDialogService {
public:
    virtual ~FolderDialogService() = default;
    virtual std::optional<QString> chooseFolder(QWidget* owner, const QString& title) = 0;
};

// Asks through the installed service; without one it answers std::nullopt.
std::optional<QString> FolderDialog(QWidget* owner, const QString& title);

void setFolderDialogService(FolderDialogService* service);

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
