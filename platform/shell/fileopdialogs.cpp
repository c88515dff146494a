#include "platform/shell/fileopdialogs.h"

namespace shell {

void setFileOperationDialogs(FileOperationDialogs* dialogs) { forms::Installed<FileOperationDialogs>::set(dialogs); }

FileOperationDialogs* fileOperationDialogs() { return forms::Installed<FileOperationDialogs>::get(); }

} // namespace shell
