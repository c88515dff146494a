/*
 * Does the program's file work on POSIX calls. At its centre is PendingFile, which writes a
 * temporary file beside the target, closes it and renames it into place, so that the target name
 * shows the old file or the finished new one. Its steps run in the order begin, finish, place, and
 * its fields refuse a step out of turn. The safe writers and copyToNewFile() are built on it; the
 * rest looks up names, times and sizes, copies in pieces and syncs whole file systems.
 */
#include "platform/runtime/files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

// "x/y/a.txt" gives "x/y", "/a.txt" gives "/", and a bare "a.txt" gives ".".
QByteArray folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return QFile::encodeName(path.left(slash));
}

bool syncFolderBytes(const QByteArray& folder) {
    // A rename changes the folder, not the file, so it is the folder that must reach the disk.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a folder; their renames are then as durable as they get.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

// ".<name>.neu" beside the file: the name under which this program makes a file before it takes
// its own.
QString temporaryPathOf(const QString& path) {
    // "songs/a.txt" becomes "songs/.a.txt.neu". Staying in the same folder matters, as a rename
    // cannot cross file systems. Without a slash the index is -1 and the folder part is empty.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return path.left(slash + 1) + QLatin1Char('.') + path.mid(slash + 1) + QStringLiteral(".neu");
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take only a part of the bytes, so the loop goes on with the rest. A result of
        // 0 counts as failure, or the loop might not end.
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

bool renameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
    // These two errors say that the call is not supported. With others, such as an existing
    // target, the refusal is final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename: a hard link refuses an existing name too.
    if (::link(a.constData(), b.constData()) != 0) return false;
    // When the old name cannot be removed the new one is taken back, so the file does not keep
    // both.
    if (::unlink(a.constData()) != 0) {
        ::unlink(b.constData());
        return false;
    }
    return true;
}

QString findFileIgnoringCase(const QString& folder, const QString& name) {
    const QByteArray dir = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QByteArray wanted = QFile::encodeName(name);
    struct stat info {};
    const QByteArray exact = dir + '/' + wanted;
    // The exact spelling wins and spares the walk through the folder.
    if (::stat(exact.constData(), &info) == 0 && S_ISREG(info.st_mode)) return name;
    // One pass over the folder with the C library: a database folder holds thousands of songs.
    DIR* d = ::opendir(dir.constData());
    if (!d) return {};
    QString found;
    while (const dirent* entry = ::readdir(d)) {
        if (::strcasecmp(entry->d_name, wanted.constData()) != 0) continue;
        const QByteArray path = dir + '/' + entry->d_name;
        // A folder or another special entry of that name is passed over, and the search goes on.
        if (::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
            // The spelling on disk, which the caller needs to open the file. Of several matches
            // the first one listed is taken.
            found = QFile::decodeName(entry->d_name);
            break;
        }
    }
    ::closedir(d);
    return found;
}

bool syncFolder(const QString& folder) {
    return syncFolderBytes(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder));
}

PendingFile::PendingFile(const QString& path, Sync sync)
    : path_(path), temporary_(temporaryPathOf(path)), sync_(sync) {}

PendingFile::~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    // Removes only a temporary file that this object made and did not rename.
    if (written_ && !placed_) ::unlink(QFile::encodeName(temporary_).constData());
}

int PendingFile::beginNew(int permissions) {
    // Refused while a file is open and once it has been placed.
    if (fd_ >= 0 || placed_) return -1;
    // The temporary name is this program's own: a leftover of a crash (a file of any mode, or a
    // link) goes, and the file is made anew. Once is enough: the folder's owner does not race us.
    const QByteArray temporary = QFile::encodeName(temporary_);
    const auto make = [&] {
        // O_EXCL refuses any existing name, links included, so the bytes cannot end up in a file
        // made elsewhere.
        return ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
    };
    int fd = make();
    if (fd < 0 && errno == EEXIST && ::unlink(temporary.constData()) == 0) fd = make();
    if (fd < 0) return -1;
    // Says that the temporary file exists and is this object's to remove, not that it has content.
    written_ = true;
    fd_ = fd;
    return fd;
}

int PendingFile::begin(int permissions) {
    // 0666 less the umask is the mode when there is no old file. A negative argument asks for the
    // old file's mode; fchmod sets it exactly, as the umask does not apply there.
    const int fd = beginNew(0666);
    if (fd < 0) return -1;
    struct stat old {};
    if (permissions < 0 && ::stat(QFile::encodeName(path_).constData(), &old) == 0 && S_ISREG(old.st_mode))
        permissions = static_cast<int>(old.st_mode & 07777);
    // EPERM is let pass: the file is then written with the mode it was made with.
    if (permissions >= 0 && ::fchmod(fd, static_cast<mode_t>(permissions)) != 0 && errno != EPERM) {
        ::close(fd);
        fd_ = -1;
        return -1;
    }
    return fd;
}

bool PendingFile::finish() {
    if (fd_ < 0) return false;
    // The file is closed even when the sync failed. Both results count, since a write error may
    // show up only in one of them.
    const bool synced = sync_ == Sync::Later || ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return synced && closed;
}

bool PendingFile::write(QByteArrayView bytes) {
    const int fd = begin();
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes);
    // finish() stands first so that the descriptor is closed after a failed write as well.
    return finish() && ok;
}

bool PendingFile::place(bool replace) {
    // Only a file that was made, is closed again and was not placed before may take its name.
    if (!written_ || placed_ || fd_ >= 0) return false;
    if (!replace) {
        if (!renameNoReplace(temporary_, path_)) return false;
    } else if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(path_).constData()) != 0)
        return false;
    // Set before the folder is synced, because the temporary name is gone by now. False from the
    // next line means that the file is in place but its rename may not be durable.
    placed_ = true;
    return sync_ == Sync::Later || syncFolderBytes(folderOf(path_));
}

bool writeFileSafely(const QString& path, QByteArrayView bytes, Sync sync) {
    PendingFile file(path, sync);
    // After a failed write the rename is skipped, the destructor removes the temporary file and
    // the old file stays as it was.
    return file.write(bytes) && file.putInPlace();
}

bool writeAdvisoryFile(const QString& path, QByteArrayView bytes) {
    // One rename replaces the old file, so that another program that looks for it never finds it
    // absent while the database is open.
    PendingFile file(path, Sync::Later);
    return file.write(bytes) && file.putInPlace();
}

DurableBatch::~DurableBatch() {
    for (const FileSystem& f : fileSystems_) ::close(f.fd);
}

void DurableBatch::add(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0) ::close(fd);
        // Remembered instead of returned; makeDurable() then answers false.
        failed_ = true;
        return;
    }
    for (const FileSystem& f : fileSystems_) {
        // One descriptor per device is enough, since syncfs covers the whole file system.
        if (f.device == info.st_dev) {
            ::close(fd);
            return;
        }
    }
    fileSystems_.push_back({info.st_dev, fd});
}

bool DurableBatch::makeDurable() {
    // In the loop the sync stands before "&& ok", so the remaining file systems are still synced
    // after one has failed.
    bool ok = !failed_;
    // syncfs reports the write errors the file system met since its folder was noted (Linux 5.8 and later).
    for (const FileSystem& f : fileSystems_) ok = ::syncfs(f.fd) == 0 && ok;
    return ok;
}

namespace {

std::optional<DateTime> localTime(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    std::tm local{};
    if (::localtime_r(&info.st_mtime, &local) == nullptr) return std::nullopt;
    DateTime tag;
    // struct tm counts years from 1900 and months from 0.
    if (!DateTime::DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, tag)) return std::nullopt;
    return tag + DateTime::TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

} // namespace

std::optional<DateTime> modificationTime(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return localTime(info);
}

std::optional<FileStatus> fileStatus(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    const std::optional<DateTime> modified = localTime(info);
    if (!modified) return std::nullopt;
    return FileStatus{static_cast<std::int64_t>(info.st_size), *modified};
}

bool linkNoReplace(const QString& existing, const QString& path) {
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(path).constData()) == 0;
}

// Copies from the current offsets of both descriptors. Answers 0, an errno value, or copyCancelled
// when step says no.
int copyBytes(int from, int to, std::int64_t length, const std::function<bool(std::int64_t piece)>& step) {
    constexpr std::int64_t Piece = 1 << 20;
    bool inKernel = true;
    std::int64_t copied = 0;
    QByteArray buffer;
    const auto lastError = [] { return errno != 0 ? errno : EIO; };
    for (;;) {
        // Cleared so that lastError() sees only this round's error and answers EIO where a call
        // failed without setting one.
        errno = 0;
        std::int64_t n = 0;
        if (inKernel) {
            n = ::copy_file_range(from, nullptr, to, nullptr, Piece, 0);
            // Falls back to read and write only while nothing has been copied. After the first
            // piece the same errors are real failures.
            if (n < 0 && copied == 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                inKernel = false;
                continue;
            }
        } else {
            if (buffer.isEmpty()) buffer.resize(Piece);
            n = ::read(from, buffer.data(), static_cast<size_t>(buffer.size()));
            for (std::int64_t written = 0; n > 0 && written < n;) {
                const ssize_t w = ::write(to, buffer.constData() + written, static_cast<size_t>(n - written));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) return lastError();
                written += w;
            }
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastError();
        if (n == 0) return 0;
        copied += n;
        // Asked after every piece, the last included, so even a complete copy can still be
        // cancelled.
        if (!step(n)) return copyCancelled;
        if (copied >= length) return 0;
    }
}

FileToRead::FileToRead(const QString& path) {
    errno = 0;
    // O_NONBLOCK keeps the open from waiting at a named pipe without a writer.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno != 0 ? errno : EIO;
        return;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the data belongs to the very file that will be
    // read.
    if (::fstat(fd_, &info) != 0) {
        error_ = errno;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    permissions_ = info.st_mode & 0777;
    modifiedSeconds_ = info.st_mtim.tv_sec;
    modifiedNanoseconds_ = info.st_mtim.tv_nsec;
    // Stays empty for anything but a regular file, which copyToNewFile() then refuses with EINVAL.
    if (const std::optional<DateTime> modified = localTime(info))
        status_ = FileStatus{static_cast<std::int64_t>(info.st_size), *modified};
}

FileToRead::~FileToRead() {
    if (fd_ >= 0) ::close(fd_);
}

int copyToNewFile(const FileToRead& source, const QString& target, const std::function<bool(std::int64_t done)>& step) {
    if (!source.isOpen()) return source.error();
    if (!source.status_) return EINVAL;
    // Lets the caller cancel before anything is created.
    if (!step(0)) return copyCancelled;
    // Back to the start, so one source can be copied several times.
    if (::lseek(source.fd_, 0, SEEK_SET) != 0) return errno;
    PendingFile file(target, Sync::Later);
    errno = 0;
    const int out = file.beginNew(static_cast<int>(source.permissions_));
    if (out < 0) return errno != 0 ? errno : EIO;
    // step gets the running total, not the piece: two pieces of 1048576 bytes report 1048576, then
    // 2097152.
    std::int64_t done = 0;
    int error =
        copyBytes(source.fd_, out, source.status_->size, [&](std::int64_t piece) { return step(done += piece); });
    const timespec times[2] = {{0, UTIME_OMIT},
                               {static_cast<time_t>(source.modifiedSeconds_), source.modifiedNanoseconds_}};
    // Comes after the last write, which would set the time anew, and before finish(), which closes
    // the descriptor. The access time is left alone.
    if (error == 0 && ::futimens(out, times) != 0) error = errno;
    errno = 0;
    // Called after an error too, to close the file; the earlier error is the one answered. A file
    // that is not placed is removed by PendingFile's destructor.
    if (!file.finish() && error == 0) error = errno != 0 ? errno : EIO;
    // Never written over: whatever lay at the name was cleared by the caller, and a file that
    // came there since is not this program's.
    if (error == 0 && !file.putInPlaceUnlessTaken()) error = errno != 0 ? errno : EIO;
    return error;
}

bool removeFilesIn(const QString& folder, const std::function<bool(const char* name)>& pick) {
    DIR* d = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!d) return false;
    bool ok = true;
    const int fd = ::dirfd(d);
    // readdir answers null both at the end and on an error; only errno tells them apart, so it is
    // cleared before each call.
    errno = 0;
    while (const dirent* entry = ::readdir(d)) {
        // Some file systems do not tell the type, so a folder may get this far; its EISDIR is
        // forgiven, as is a file already gone. Other failures are noted and the loop goes on.
        if (entry->d_type != DT_DIR && pick(entry->d_name) && ::unlinkat(fd, entry->d_name, 0) != 0 &&
            errno != ENOENT && errno != EISDIR)
            ok = false;
        errno = 0;
    }
    if (errno != 0) ok = false;
    ::closedir(d);
    return ok;
}

// Keeps the folder open, so each lookup resolves only the name in it. If opening fails,
// modificationTime() answers nothing for every name.
FolderFiles::FolderFiles(const QString& folder)
    : fd_(::open(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

FolderFiles::~FolderFiles() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<DateTime> FolderFiles::modificationTime(const QString& name) const {
    struct stat info {};
    if (fd_ < 0 || ::fstatat(fd_, QFile::encodeName(name).constData(), &info, 0) != 0) return std::nullopt;
    return localTime(info);
}

} // namespace rt
