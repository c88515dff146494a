#include "platform/registry/systemnames.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace registry {

std::optional<QString> userName() {
    long groesse = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puffer(groesse > 0 ? static_cast<std::size_t>(groesse) : 16384);
    passwd eintrag{};
    passwd* gefunden = nullptr;
    if (getpwuid_r(geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden &&
        gefunden->pw_name && *gefunden->pw_name)
        return QString::fromLocal8Bit(gefunden->pw_name);
    return std::nullopt;
}

std::optional<QString> computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0 || !*name) return std::nullopt;
    return QString::fromLocal8Bit(name);
}

} // namespace registry
