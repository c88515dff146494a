#pragma once

#include <QString>

class QWidget;

namespace shell {

// The folder browser: lets the user choose a folder of the file system, with the title text as
// its prompt. The chosen folder's path without a trailing '/' (the root stays "/"); "" when the
// user cancels. It asks through the folder dialog service of the forms layer.
QString browseForFolder(QWidget* owner, const QString& title);

} // namespace shell
