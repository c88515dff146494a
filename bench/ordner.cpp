/*
 * Chooses where temporary folders are made, by whether /dev/shm exists or by the file system type
 * that statfs reports. The caller owns the returned folder, which is deleted with its contents
 * when the pointer goes.
 */
#include "bench/ordner.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace bench_ordner {

namespace {

constexpr long Tmpfs = 0x01021994;
constexpr long Ramfs = 0x858458f6;

bool auf_einer_Platte(const QString& ordner) {
    struct statfs info {};
    // A folder that is missing or cannot be queried counts as not on a disk, so auf_Platte tries
    // the next one.
    if (!QDir(ordner).exists() || ::statfs(QFile::encodeName(ordner).constData(), &info) != 0) return false;
    return info.f_type != Tmpfs && info.f_type != Ramfs;
}

std::unique_ptr<QTemporaryDir> neu_in(const QString& basis) {
    return std::make_unique<QTemporaryDir>(basis + QStringLiteral("/soravel-bench-XXXXXX"));
}

} // namespace

std::unique_ptr<QTemporaryDir> im_Speicher() {
    const QString shm = QStringLiteral("/dev/shm");
    return neu_in(QDir(shm).exists() ? shm : QDir::tempPath());
}

std::unique_ptr<QTemporaryDir> auf_Platte() {
    for (const QString& basis : {QStringLiteral("/var/tmp"), QDir::tempPath()})
        if (auf_einer_Platte(basis)) return neu_in(basis);
    std::fprintf(stderr, "no folder on a disk found; %s is used\n", qPrintable(QDir::tempPath()));
    return neu_in(QDir::tempPath());
}

bool synchronisiere(const QString& pfad) {
    // syncfs needs an open descriptor; a read-only one is enough, so the path may also be a
    // folder.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace bench_ordner
