#pragma once

#include "platform/forms/installed.h"

#include <QList>
#include <QString>

class QWidget;

namespace shell {

enum class Answer { Yes, YesToAll, No, Cancel };

// What a file operation shows the user: its progress window and its questions. The program
// installs the windows; tests install the scripted implementation below.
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

// Records progress and questions; answers the questions from a script (an empty script
// answers Yes) and cancels at a chosen progress step. Installs itself while it lives.
class ScriptedFileOperationDialogs final : public FileOperationDialogs,
                                           private forms::InstalledWhileAlive<FileOperationDialogs> {
public:
    struct Progress {
        QWidget* owner;
        QString title;
        bool showNames;
        int steps = 0;
        bool ended = false;
    };
    struct Question {
        enum Kind { Replace, CreateFolder } kind;
        QString path; // the target, or the folder
        QString source;
    };

    ScriptedFileOperationDialogs() : InstalledWhileAlive(this) {}

    void answer(Answer answer) { script_.append(answer); }
    // The step-th progress step from now on (1 is the next) answers Cancel.
    void cancelAtStep(int step) { cancelAt_ = steps_ + step; }

    void beginProgress(QWidget* owner, const QString& title, bool showNames) override;
    bool progress(const QString& from, const QString& to, qint64 done, qint64 total) override;
    void endProgress() override;
    Answer confirmReplace(QWidget* owner, const QString& target, const QString& source) override;
    Answer confirmCreateFolder(QWidget* owner, const QString& folder) override;

    QList<Progress> shown;
    QList<Question> asked;

private:
    Answer next();

    QList<Answer> script_;
    int steps_ = 0;
    int cancelAt_ = 0;
};

} // namespace shell
