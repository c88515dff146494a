#pragma once

#include <vector>

#include <sys/types.h>

namespace testhilfen {

// The processes of that name whose parent is this process, ended ones that were not yet
// collected included.
std::vector<pid_t> Kindprozesse(const char* name);
// True when the process has ended (or is gone altogether).
bool beendet(pid_t pid);

} // namespace testhilfen
