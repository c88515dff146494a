#include "app/core/cshfileop.h"

#include "app/core/dateiformat.h"
#include "app/core/fortschritt.h"
#include "platform/forms/msgbox.h"
#include "platform/shell/fileopdialogs.h"
#include "platform/shell/fileoperation.h"

#include <optional>

namespace {

// The dialogs of a file operation within a job (Arbeitsfortschritt): its progress goes into the
// job's display instead of a window of its own for each file, and the windows are painted between
// two pieces of a file; its questions are asked as ever. The installed dialogs still see each step
// and may cancel it, but their progress window is never begun. The end of the session lets the
// file at work arrive whole: the job stops before its next one.
class Im_Auftrag final : public shell::FileOperationDialogs {
public:
    Im_Auftrag() : aussen_(shell::fileOperationDialogs()) { shell::setFileOperationDialogs(this); }
    ~Im_Auftrag() override { shell::setFileOperationDialogs(aussen_); }
    Im_Auftrag(const Im_Auftrag&) = delete;
    Im_Auftrag& operator=(const Im_Auftrag&) = delete;

    void beginProgress(QWidget*, const QString&, bool) override {}
    bool progress(const QString& from, const QString& to, qint64 done, qint64 total) override {
        Arbeitsfortschritt::lebt();
        return !aussen_ || aussen_->progress(from, to, done, total);
    }
    void endProgress() override {}
    // Without dialogs installed, an operation replaces nothing and creates the folders it needs.
    shell::Answer confirmReplace(QWidget* owner, const QString& target, const QString& source) override {
        return aussen_ ? aussen_->confirmReplace(owner, target, source) : shell::Answer::No;
    }
    shell::Answer confirmCreateFolder(QWidget* owner, const QString& folder) override {
        return aussen_ ? aussen_->confirmCreateFolder(owner, folder) : shell::Answer::Yes;
    }

private:
    shell::FileOperationDialogs* aussen_;
};

} // namespace

bool CSHFileOp::MoveFiles() { return fuehre_aus(shell::FO_MOVE); }
bool CSHFileOp::CopyFiles() { return fuehre_aus(shell::FO_COPY); }
bool CSHFileOp::DeleteFiles() { return fuehre_aus(shell::FO_DELETE); }
bool CSHFileOp::RenameFiles() { return fuehre_aus(shell::FO_RENAME); }

void CSHFileOp::ClearSourceFiles() { Quellen.clear(); }
void CSHFileOp::AddSourceFile(const QString& Pfad) { Quellen.append(Pfad); }
void CSHFileOp::ClearDestFiles() { Ziele.clear(); }
void CSHFileOp::AddDestFile(const QString& Pfad) { Ziele.append(Pfad); }

QString CSHFileOp::Fehlertext_keine_Quellen() { return QStringLiteral("No source files specified file operation"); }

bool CSHFileOp::fuehre_aus(int Operation) {
    int Flags = 0;
    if (AllowUndo) Flags |= shell::FOF_ALLOWUNDO;
    if (SilentMode) Flags |= shell::FOF_SILENT;
    if (RenameOnCollision) Flags |= shell::FOF_RENAMEONCOLLISION;
    if (!ConfirmOperation) Flags |= shell::FOF_NOCONFIRMATION;
    if (!ConfirmMakeDir) Flags |= shell::FOF_NOCONFIRMMKDIR;
    if (!IncludeDirectories) Flags |= shell::FOF_FILESONLY;
    if (!CustomText.isEmpty()) Flags |= shell::FOF_SIMPLEPROGRESS;
    if (Ziele.size() > 1) Flags |= shell::FOF_MULTIDESTFILES;

    Fehler_gezeigt_ = false;
    if (Quellen.isEmpty()) {
        // A caller's mistake: said once, and answered as a failure instead of ending the program.
        forms::MsgBox(Fehlertext_keine_Quellen(), forms::vbOKOnly | forms::vbCritical, Dateiformat::Programmtitel());
        Fehler_gezeigt_ = true;
        return false;
    }
    shell::FileOperation Auftrag;
    Auftrag.owner = ParentWnd;
    Auftrag.function = Operation;
    Auftrag.from = Quellen;
    Auftrag.to = Ziele;
    Auftrag.flags = Flags;
    Auftrag.progressTitle = CustomText;
    Auftrag.sync = ohne_Sync ? rt::Sync::Later : rt::Sync::Now;
    std::optional<Im_Auftrag> im_Auftrag;
    if (Arbeitsfortschritt::laeuft()) im_Auftrag.emplace();
    const shell::FileOperationResult Ergebnis = shell::runFileOperation(Auftrag);
    Fehler_gezeigt_ = Ergebnis.errorShown;
    return Ergebnis.succeeded();
}
