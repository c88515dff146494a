#include "platform/forms/shutdown.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/termination.h"

#include <algorithm>
#include <vector>

namespace forms {
namespace {

bool ending = false;

std::vector<ShutdownGuard*>& guards() {
    static std::vector<ShutdownGuard*> list;
    return list;
}

} // namespace

void beginShutdown() {
    if (ending) return;
    ending = true;
    // The newest window first: its wait runs innermost. Closing one may end others, so each is
    // looked up again before it is closed.
    const std::vector<ShutdownGuard*> open = guards();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (std::find(guards().begin(), guards().end(), *it) != guards().end()) (*it)->close();
}

bool shuttingDown() { return ending || rt::terminationRequested(); }

int safeAnswerOf(int style) {
    switch (buttonsOf(style)) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNo: return vbNo;
    default: return vbOK;
    }
}

ShutdownGuard::ShutdownGuard(std::function<void()> close) : close_(std::move(close)) { guards().push_back(this); }

ShutdownGuard::~ShutdownGuard() { std::erase(guards(), this); }

void ShutdownGuard::close() {
    if (close_) close_();
}

} // namespace forms
