/*
 * Asks the C library for the user's and the computer's name and answers nothing on an error or an
 * empty name.
 */
#include "platform/registry/systemnames.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace registry {

std::optional<QString> userName() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it knows no limit.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return std::nullopt;
}

std::optional<QString> computerName() {
    // Zero-filled and passed one byte short, so the name is terminated even when cut.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0 || !*name) return std::nullopt;
    return QString::fromLocal8Bit(name);
}

} // namespace registry
