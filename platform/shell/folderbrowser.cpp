/*
 * Asks for a folder through the forms dialog and normalises the answer; a cancelled dialog and an
 * empty answer both give an empty string.
 */
#include "platform/shell/folderbrowser.h"

#include "platform/forms/folderdialog.h"

#include <QDir>

namespace shell {

QString browseForFolder(QWidget* owner, const QString& title) {
    const std::optional<QString> folder = forms::FolderDialog(owner, title);
    if (!folder || folder->isEmpty()) return {};
    return QDir::cleanPath(*folder);
}

} // namespace shell
