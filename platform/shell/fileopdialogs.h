#pragma once

#include "platform/forms/installed.h"

#include <QString>

class QWidget;

namespace shell {

enum class Answer { Yes, YesToAll, No, Cancel };

// What a file operation shows the user: its progress window and its questions. The program
// installs the windows.
class FileOperationDialogs {
public:
    virtual ~FileOperationDialogs() = default;

    // A progress window with that title; with showNames it names the item at work.
    virtual void beginProgress(QWidget* owner, const QString& title, bool showNames) = 0;
    // Before each item and while a large file is copied; false when the user cancelled.
    // done and total count bytes (items for a delete).
    virtual bool progress(const QString& from, const QString& to, qint64 done, qint64 total) = 0;
    virtual void endProgress() = 0;

    // The target exists: replace it with the source?
    virtual Answer confirmReplace(QWidget* owner, const QString& target, const QString& source) = 0;
    // The folder does not exist: create it?
    virtual Answer confirmCreateFolder(QWidget* owner, const QString& folder) = 0;
};

// Installs the dialogs (nullptr: none). Without dialogs no progress is shown, an existing
// target is never replaced and a missing folder is created.
void setFileOperationDialogs(FileOperationDialogs* dialogs);
FileOperationDialogs* fileOperationDialogs();

} // namespace shell
