#pragma once

#include "platform/shell/fileopdialogs.h"
#include "platform/shell/help.h"
#include "platform/shell/opendocument.h"

#include <QList>
#include <QPointer>

namespace shell {

class ProgressWindow;

// The progress window and the questions of file operations, in German.
class QtFileOperationDialogs final : public FileOperationDialogs {
public:
    ~QtFileOperationDialogs() override;

    void beginProgress(QWidget* owner, const QString& title, bool showNames) override;
    bool progress(const QString& from, const QString& to, qint64 done, qint64 total) override;
    void endProgress() override;
    Answer confirmReplace(QWidget* owner, const QString& target, const QString& source) override;
    Answer confirmCreateFolder(QWidget* owner, const QString& folder) override;

    // The window of the innermost running operation, or nullptr.
    ProgressWindow* window() const;

private:
    // An operation may start another one while its window lets events run.
    QList<QPointer<ProgressWindow>> windows_;
};

// The text of the replace question: the name, and size and time of both files.
QString replaceQuestion(const QString& target, const QString& source);

// Opens documents and addresses with the desktop's programs.
class QtDocumentOpener final : public DocumentOpener {
public:
    bool open(const QUrl& url) override;
};

// The help file opened by the desktop's program for it; that program has no way to be told the
// page, so the file opens at its start. A missing file or one the desktop cannot open is said in a
// message box.
class QtHelpViewer final : public HelpViewer {
public:
    void showHelp(const QString& file, unsigned context) override;
};

} // namespace shell
