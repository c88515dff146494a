#pragma once

#include "platform/shell/fileopdialogs.h"
#include "tests/support/doubles/installedwhilealive.h"

#include <QList>
#include <QString>

class QWidget;

namespace shell {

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
    // Progress steps reported while no progress window was begun (or after it ended).
    int stepsWithoutWindow = 0;

private:
    Answer next();

    QList<Answer> script_;
    int steps_ = 0;
    int cancelAt_ = 0;
};

} // namespace shell
