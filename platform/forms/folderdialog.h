#pragma once

#include "platform/forms/installed.h"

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

} // namespace forms
