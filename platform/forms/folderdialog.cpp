/*
 * Forwards a folder request to the installed service, which is checked for null before the lambda
 * uses it. A missing service and a cancel both give std::nullopt.
 */
#include "platform/forms/folderdialog.h"

#include "platform/forms/shutdown.h"

namespace forms {

std::optional<QString> FolderDialog(QWidget* owner, const QString& title) {
    FolderDialogService* service = Installed<FolderDialogService>::get();
    if (!service) return std::nullopt;
    return askUnlessShuttingDown([&] { return service->chooseFolder(owner, title); });
}

void setFolderDialogService(FolderDialogService* service) { Installed<FolderDialogService>::set(service); }

} // namespace forms
