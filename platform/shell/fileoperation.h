#pragma once

#include "platform/runtime/files.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace shell {

enum FileOperationFunction : int { FO_MOVE = 1, FO_COPY = 2, FO_DELETE = 3, FO_RENAME = 4 };

enum FileOperationFlag : int {
    FOF_MULTIDESTFILES = 0x1,    // one destination per source, at the same place in the lists
    FOF_SILENT = 0x4,            // no progress window
    FOF_RENAMEONCOLLISION = 0x8, // a target name that exists is changed (collisionTarget)
    FOF_NOCONFIRMATION = 0x10,   // every question is answered "Yes to all"
    FOF_ALLOWUNDO = 0x40,        // a delete moves to the trash
    FOF_FILESONLY = 0x80,        // wildcards match files only
    FOF_SIMPLEPROGRESS = 0x100,  // the progress window shows the title and no names
    FOF_NOCONFIRMMKDIR = 0x200,  // missing folders are created without a question
};

// The job an operation runs within, which shows one progress display for the whole of it. An
// operation given a job reports each of its steps there and opens no progress window of its own;
// its questions are asked through the installed dialogs as ever.
class JobProgress {
public:
    virtual ~JobProgress() = default;
    // Before each item and while a large file is copied; done and total count bytes (items for a
    // delete). False when the user cancelled the operation there.
    virtual bool progress(const QString& from, const QString& to, qint64 done, qint64 total) = 0;
};

// One file operation on a list of sources. A source is a file, a folder (with all it holds) or
// a pattern with '*' and '?' in its last part; patterns match regardless of case, folders too
// unless FOF_FILESONLY.
//
// Copy and move: with FOF_MULTIDESTFILES, each source goes to the destination at its place in
// the list. Otherwise the one destination is a folder for all sources when there are several,
// when it ends with '/' or when it is an existing folder; for a single source it is else the
// target's full path. Missing folders of a target are created. Copies keep the modification
// time and are written beside the target first, so that a failed copy leaves an existing target
// as it was; they are on the disk when the operation ends, unless sync is Sync::Later: then the
// caller makes them durable as one batch (rt::DurableBatch) before anything relies on them. A move
// within a file system renames; across file systems it copies and deletes the source only when
// its copy is complete and on the disk, whatever sync says.
//
// Rename: each source gets the path at its place in the destination list; an existing target is
// an error unless FOF_RENAMEONCOLLISION.
struct FileOperation {
    QWidget* owner = nullptr; // owner of the progress window and the questions
    int function = FO_COPY;
    QStringList from;
    QStringList to;
    int flags = 0;
    QString progressTitle; // the title of the progress window with FOF_SIMPLEPROGRESS
    rt::Sync sync = rt::Sync::Now;
    JobProgress* job = nullptr; // the job it runs within, or none: then it shows its own progress
};

struct FileOperationResult {
    int error = 0;                     // 0, or the error number (errno) of the failure that ended it
    bool anyOperationsAborted = false; // the user cancelled, or refused a replacement or a folder
    bool errorShown = false;           // the failure was shown to the user in a message box

    bool succeeded() const { return error == 0 && !anyOperationsAborted; }
};

// Carries out the operation through the installed dialogs (fileopdialogs.h). It stops at the
// first failure and shows it in a message box, unless the operation is silent and asks nothing.
FileOperationResult runFileOperation(const FileOperation& operation);

// The path that a copy or move takes when its target exists: "Kopie von " + name in the same
// folder, then "Kopie (2) von " + name, "Kopie (3) von " + name, ..., the first that is free.
QString collisionTarget(const QString& target);

} // namespace shell
