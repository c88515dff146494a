#include "platform/runtime/files.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

bool renameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace rename: a hard link refuses an existing name too.
    if (::link(a.constData(), b.constData()) != 0) return false;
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
    if (::stat(exact.constData(), &info) == 0 && S_ISREG(info.st_mode)) return name;
    // One pass over the folder with the C library: a database folder holds thousands of songs.
    DIR* d = ::opendir(dir.constData());
    if (!d) return {};
    QString found;
    while (const dirent* entry = ::readdir(d)) {
        if (::strcasecmp(entry->d_name, wanted.constData()) != 0) continue;
        const QByteArray path = dir + '/' + entry->d_name;
        if (::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
            found = QFile::decodeName(entry->d_name);
            break;
        }
    }
    ::closedir(d);
    return found;
}

} // namespace rt
