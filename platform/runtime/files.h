// Copies the regular file source, open already, from its beginning to a new file at target, where
// no file may be yet, as a file of a batch: written beside it through a PendingFile and renamed
// into place without a sync of its own (the caller makes the batch durable, DurableBatch), with
// the source's permissions as the umask lets them and with its modification time. A crash leaves
// at most the temporary name, which the program clears. step is given the bytes done before the
// copy begins (0) and after each piece; false cancels. Answers 0, the error number of the call
// that failed (EEXIST when a file has the name), or copyCancelled; a copy that did not end leaves
// nothing at the target.
#pragma once

#include "platform/runtime/datetime.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace rt {

// Renames a file unless the new name already exists; never replaces anything.
bool renameNoReplace(const QString& from, const QString& to);

// The name of the regular file in the folder whose name equals name regardless of case (an
// exact match first); empty when there is none.
QString findFileIgnoringCase(const QString& folder, const QString& name);

// The last-modified time of a regular file in local time, to the second; nothing when there is
// no such file. One stat call, no more.
std::optional<DateTime> modificationTime(const QString& path);

// What one look at a regular file tells: its length in bytes and its last-modified time (as
// modificationTime gives it). Nothing when there is no regular file at the path.
struct FileStatus {
    std::int64_t size = 0;
    DateTime modified;
};
std::optional<FileStatus> fileStatus(const QString& path);

// Gives the file a second name, path, unless a file of that name exists, without a sync (the
// caller makes it durable with a batch). False when a file has that name or the file system
// cannot (another one than the file's, or one without such names): the caller copies instead.
bool linkNoReplace(const QString& existing, const QString& path);

// Copies the bytes of the open file from into the open file to, in pieces, up to from's end or
// length bytes, whichever comes first. The kernel copies them where it can, without a trip through
// this program's memory; between file systems that cannot, a buffer carries them. step is given the
// bytes of each piece as it is done; false cancels. Answers 0, the error number of a failed read or
// write, or copyCancelled.
constexpr int copyCancelled = -1;
int copyBytes(int from, int to, std::int64_t length, const std::function<bool(std::int64_t piece)>& step);

// A file opened for reading, with what one look at it told. A file that cannot be opened gives
// the error number of the open; a folder or another file that is no regular file gives no status.
// It is opened without waiting (a named pipe answers at once) and stays open while the object lives.
class FileToRead {
public:
    explicit FileToRead(const QString& path);
    ~FileToRead();
    FileToRead(const FileToRead&) = delete;
    FileToRead& operator=(const FileToRead&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int error() const { return error_; }
    // Its length and modification time, as fileStatus gives them; nothing unless it is an open
    // regular file.
    const std::optional<FileStatus>& status() const { return status_; }

private:
    friend int copyToNewFile(const FileToRead&, const QString&, const std::function<bool(std::int64_t)>&);
    int fd_ = -1;
    int error_ = 0;
    unsigned permissions_ = 0;
    std::int64_t modifiedSeconds_ = 0;
    long modifiedNanoseconds_ = 0;
    std::optional<FileStatus> status_;
};

// Copies the regular file source, open already, from its beginning to a new file at target, where no file may be yet,
// as a file of a batch: written beside it through a PendingFile and renamed into place without a sync of its own (the
// caller makes the batch durable, DurableBatch), with the source's permissions as the umask lets them and with its
// modification time. A crash leaves at most the temporary name, which the program clears. step is given the bytes done
// before the copy begins (0) and after each piece; false cancels. Answers 0, the error number of the call that failed
// (EEXIST when a file has the name), or copyCancelled; a copy that did not end leaves nothing at the target.
int copyToNewFile(const FileToRead& source, const QString& target, const std::function<bool(std::int64_t done)>& step);

// Removes the files of the folder whose names pick chooses, in one pass over the folder and
// without walking its path for each (a database folder holds thousands of files). A folder among
// them stays. Answers false when the folder could not be read or a chosen file stays.
bool removeFilesIn(const QString& folder, const std::function<bool(const char* name)>& pick);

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

// When a file that is written must be on the disk. A file the program writes alone is synced
// before the call that writes it answers (Now). The files of a batch that one later commit point
// relies on (the songs of an intake, the portion files of a backup) are written and renamed without
// syncs of their own (Later) and made durable together by a DurableBatch before that point.
enum class Sync { Now, Later };

// A new version of a file, written beside it under a temporary name and put in its place by one
// rename, so that a crash at any moment leaves either the old or the new file whole under its
// name. The temporary name is fixed per file (".<name>.neu" in the same folder): one left over by
// a crash is written over by the next save and never taken for the file itself.
class PendingFile {
public:
    explicit PendingFile(const QString& path, Sync sync = Sync::Now);
    // Removes the temporary file unless it was put in place.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Writes the bytes to the temporary file and, with Sync::Now, waits until they are on the
    // disk. The file gets the permissions of the file it replaces, or those of a new file.
    bool write(QByteArrayView bytes);
    // For a writer that streams the bytes itself: the temporary file opened for writing (made or
    // emptied), with the given permissions, or with those of the file it replaces (or of a new
    // file) for -1; -1 when it cannot be made. finish() closes it.
    int begin(int permissions = -1);
    // The same for a path where no file is yet: the temporary file is made anew (one left over is
    // removed first, whatever its mode) with the permissions as the umask lets them, without a
    // change of its mode afterwards.
    int beginNew(int permissions);
    // Closes the file begun, with Sync::Now after its bytes are on the disk. False on any error.
    bool finish();
    // Renames the written temporary file to the path, replacing a file of that name; with
    // Sync::Now the folder is synced too.
    bool putInPlace() { return place(true); }
    // The same for a path where no file may be yet: a file of that name is never replaced, and
    // the answer is false with errno EEXIST.
    bool putInPlaceUnlessTaken() { return place(false); }

    const QString& path() const { return path_; }
    const QString& temporaryPath() const { return temporary_; }

private:
    bool place(bool replace);

    QString path_;
    QString temporary_;
    Sync sync_;
    int fd_ = -1;
    bool written_ = false;
    bool placed_ = false;
};

// The one way a file of the user's is written: through a PendingFile. False when anything
// failed; the old file is then untouched. With Sync::Later the caller makes it durable, as one
// of a batch (DurableBatch).
bool writeFileSafely(const QString& path, QByteArrayView bytes, Sync sync = Sync::Now);

// Writes a file that only advises (a lock file), whose loss in a crash loses nothing: whole under
// the temporary name, then renamed over the old one, without syncs, so that the file is never
// absent. A rename that replaces a file makes some file systems (ext4) start writing the new
// file's bytes out; it does not wait for them.
bool writeAdvisoryFile(const QString& path, QByteArrayView bytes);

// The files of a batch written without syncs of their own (Sync::Later), made durable together at
// the one point that relies on them: one syncfs for each file system they lie on, instead of a
// sync of every file and of its folder.
class DurableBatch {
public:
    DurableBatch() = default;
    ~DurableBatch();
    DurableBatch(const DurableBatch&) = delete;
    DurableBatch& operator=(const DurableBatch&) = delete;

    // Notes the file system of a folder that files of the batch go into, before they are written,
    // so that the write errors met since are reported; each is kept open until the batch ends. A
    // folder that cannot be opened makes the batch fail.
    void add(const QString& folder);
    // Waits until everything written to the noted file systems is on the disk. False when a file
    // system reports a write error, or a folder could not be noted.
    bool makeDurable();

private:
    struct FileSystem {
        unsigned long device;
        int fd;
    };
    std::vector<FileSystem> fileSystems_;
    bool failed_ = false;
};

} // namespace rt
