// Preloaded into a process that saves into a folder: it counts every call that changes a file of
// that folder (opening for writing, writing or copying into it, setting its permissions or times,
// syncing it or the file system, closing such a file, renaming, linking, removing) and kills the
// process with SIGKILL right before the call of the given number, as a kill -9 would at that
// moment.
//
// SORAVEL_TOD_ORDNER  the folder (absolute, without a trailing slash)
// SORAVEL_TOD_SCHRITT the number of the call before which the process dies (from 1)
// Without them, every call goes through untouched.

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* ordner() {
    static const char* o = std::getenv("SORAVEL_TOD_ORDNER");
    return o;
}

long schritt() {
    static const long s = [] {
        const char* t = std::getenv("SORAVEL_TOD_SCHRITT");
        return t ? std::atol(t) : 0L;
    }();
    return s;
}

long gezaehlt = 0;
bool verfolgt[4096];

bool im_Ordner(const char* pfad) {
    const char* o = ordner();
    if (!o || !pfad) return false;
    const std::size_t n = std::strlen(o);
    return std::strncmp(pfad, o, n) == 0 && (pfad[n] == '/' || pfad[n] == '\0');
}

// One more changing call: the process dies before the one whose number was given.
void Schritt() {
    if (schritt() <= 0) return;
    if (++gezaehlt == schritt()) ::kill(::getpid(), SIGKILL);
}

bool verfolgt_fd(int fd) { return fd >= 0 && fd < 4096 && verfolgt[fd]; }

template <class F> F echt(const char* name) { return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name)); }

int oeffne(const char* name, int dirfd, const char* pfad, int flags, mode_t modus) {
    const bool schreibend = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    // The folder itself, opened to be synced.
    const bool Ordner = (flags & O_DIRECTORY) != 0 && im_Ordner(pfad);
    const bool zaehlt = im_Ordner(pfad) && (schreibend || Ordner);
    if (zaehlt) Schritt();
    int fd;
    if (dirfd == AT_FDCWD && std::strcmp(name, "open") == 0) {
        fd = echt<int (*)(const char*, int, ...)>("open")(pfad, flags, modus);
    } else if (dirfd == AT_FDCWD && std::strcmp(name, "open64") == 0) {
        fd = echt<int (*)(const char*, int, ...)>("open64")(pfad, flags, modus);
    } else {
        fd = echt<int (*)(int, const char*, int, ...)>(name)(dirfd, pfad, flags, modus);
    }
    if (zaehlt && fd >= 0 && fd < 4096) verfolgt[fd] = true;
    return fd;
}

mode_t modus_aus(int flags, va_list& args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t modus = modus_aus(flags, args);
    va_end(args);
    return oeffne("open", AT_FDCWD, pfad, flags, modus);
}

int open64(const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t modus = modus_aus(flags, args);
    va_end(args);
    return oeffne("open64", AT_FDCWD, pfad, flags, modus);
}

int openat(int dirfd, const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t modus = modus_aus(flags, args);
    va_end(args);
    return oeffne("openat", dirfd, pfad, flags, modus);
}

int openat64(int dirfd, const char* pfad, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t modus = modus_aus(flags, args);
    va_end(args);
    return oeffne("openat64", dirfd, pfad, flags, modus);
}

ssize_t write(int fd, const void* daten, size_t n) {
    if (verfolgt_fd(fd)) Schritt();
    return echt<ssize_t (*)(int, const void*, size_t)>("write")(fd, daten, n);
}

ssize_t copy_file_range(int von, loff_t* von_pos, int nach, loff_t* nach_pos, size_t n, unsigned int flags) {
    if (verfolgt_fd(nach)) Schritt();
    return echt<ssize_t (*)(int, loff_t*, int, loff_t*, size_t, unsigned int)>("copy_file_range")(von, von_pos, nach,
                                                                                                  nach_pos, n, flags);
}

int fchmod(int fd, mode_t modus) {
    if (verfolgt_fd(fd)) Schritt();
    return echt<int (*)(int, mode_t)>("fchmod")(fd, modus);
}

int futimens(int fd, const struct timespec zeiten[2]) {
    if (verfolgt_fd(fd)) Schritt();
    return echt<int (*)(int, const struct timespec*)>("futimens")(fd, zeiten);
}

int syncfs(int fd) {
    if (verfolgt_fd(fd)) Schritt();
    return echt<int (*)(int)>("syncfs")(fd);
}

int fsync(int fd) {
    if (verfolgt_fd(fd)) Schritt();
    return echt<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    if (verfolgt_fd(fd)) Schritt();
    return echt<int (*)(int)>("fdatasync")(fd);
}

int close(int fd) {
    if (verfolgt_fd(fd)) {
        Schritt();
        verfolgt[fd] = false;
    }
    return echt<int (*)(int)>("close")(fd);
}

int rename(const char* von, const char* nach) {
    if (im_Ordner(von) || im_Ordner(nach)) Schritt();
    return echt<int (*)(const char*, const char*)>("rename")(von, nach);
}

int renameat(int a, const char* von, int b, const char* nach) {
    if (im_Ordner(von) || im_Ordner(nach)) Schritt();
    return echt<int (*)(int, const char*, int, const char*)>("renameat")(a, von, b, nach);
}

int renameat2(int a, const char* von, int b, const char* nach, unsigned int flags) {
    if (im_Ordner(von) || im_Ordner(nach)) Schritt();
    return echt<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(a, von, b, nach, flags);
}

int link(const char* von, const char* nach) {
    if (im_Ordner(nach)) Schritt();
    return echt<int (*)(const char*, const char*)>("link")(von, nach);
}

int linkat(int a, const char* von, int b, const char* nach, int flags) {
    if (im_Ordner(nach)) Schritt();
    return echt<int (*)(int, const char*, int, const char*, int)>("linkat")(a, von, b, nach, flags);
}

int unlink(const char* pfad) {
    if (im_Ordner(pfad)) Schritt();
    return echt<int (*)(const char*)>("unlink")(pfad);
}

int unlinkat(int dirfd, const char* pfad, int flags) {
    if (im_Ordner(pfad)) Schritt();
    return echt<int (*)(int, const char*, int)>("unlinkat")(dirfd, pfad, flags);
}

} // extern "C"
