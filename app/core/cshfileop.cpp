/*
 * Turns the options and lists of the object into one request to the shell's file operation. The
 * public operations differ only in the code they pass to fuehre_aus, which builds the flags, runs
 * the request and keeps whether an error was shown. The lists are not emptied afterwards, so a
 * caller that reuses the object for other files clears them first.
 */
#include "app/core/cshfileop.h"

#include "app/core/dateiformat.h"
#include "app/core/fortschritt.h"
#include "platform/forms/msgbox.h"
#include "platform/shell/fileoperation.h"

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
    // This option and the next two are worded the other way round from the shell's flags, so the
    // flag is set when the option is off. With the default options and one destination, Flags
    // stays 0.
    if (!ConfirmOperation) Flags |= shell::FOF_NOCONFIRMATION;
    if (!ConfirmMakeDir) Flags |= shell::FOF_NOCONFIRMMKDIR;
    if (!IncludeDirectories) Flags |= shell::FOF_FILESONLY;
    if (!CustomText.isEmpty()) Flags |= shell::FOF_SIMPLEPROGRESS;
    if (Ziele.size() > 1) Flags |= shell::FOF_MULTIDESTFILES;

    // Cleared first, so that an earlier failure is not reported for this run.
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
    Auftrag.job = Arbeitsfortschritt::fuer_Dateioperation();
    const shell::FileOperationResult Ergebnis = shell::runFileOperation(Auftrag);
    Fehler_gezeigt_ = Ergebnis.errorShown;
    return Ergebnis.succeeded();
}
