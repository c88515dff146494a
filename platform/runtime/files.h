#pragma once

#include "platform/runtime/datetime.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace rt {

// Renames a file unless the new name already exists; never replaces anything.
bool renameNoReplace(const QString& from, const QString& to);

// The name of the regular file in the folder whose name equals name regardless of case (an
// exact match first); empty when there is none.
QString findFileIgnoringCase(const QString& folder, const QString& name);

// The last-modified time of a regular file in local time, to the second; nothing when there is
// no such file. One stat call, no more.
std::optional<DateTime> modificationTime(const QString& path);

// The last-modified times of many files of one folder: the folder is opened once, and each file is
// looked up by its name in it, so that the path of the folder is not walked again for every file.
class FolderFiles {
public:
    explicit FolderFiles(const QString& folder);
    ~FolderFiles();
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    // As rt::modificationTime for the file of that name in the folder; nothing when the folder
    // could not be opened.
    std::optional<DateTime> modificationTime(const QString& name) const;

private:
    int fd_ = -1;
};

// Waits until the entries of the folder (new names, renames, removals) are on the disk.
bool syncFolder(const QString& folder);

// A new version of a file, written beside it under a temporary name and put in its place by one
// rename, so that a crash at any moment leaves either the old or the new file whole under its
// name. The temporary name is fixed per file (".<name>.neu" in the same folder): one left over by
// a crash is written over by the next save and never taken for the file itself.
class PendingFile {
public:
    explicit PendingFile(const QString& path);
    // Removes the temporary file unless it was put in place.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Writes the bytes to the temporary file and waits until they are on the disk. The file gets
    // the permissions of the file it replaces, or those of a new file.
    bool write(QByteArrayView bytes);
    // Renames the written temporary file to the path, replacing a file of that name, and syncs
    // the folder.
    bool putInPlace();

    const QString& path() const { return path_; }
    const QString& temporaryPath() const { return temporary_; }

private:
    QString path_;
    QString temporary_;
    bool written_ = false;
    bool placed_ = false;
};

// The one way a file of the user's is written: through a PendingFile. False when anything
// failed; the old file is then untouched.
bool writeFileSafely(const QString& path, QByteArrayView bytes);

} // namespace rt
