#pragma once

#include <functional>

namespace forms {

// The end of the session (SIGTERM, a logout) cannot wait for the user. From the moment it begins,
// every question is answered with its safe choice without being shown (No, Cancel, Abort; OK where
// there is nothing else), the questions and dialogs on screen are closed with that answer, and
// every dialog wait ends, so that whatever runs unwinds and the program can close.
void beginShutdown();
// True from beginShutdown(), and from the moment a termination signal arrives (rt::TerminationWatch)
// although the event loop has not yet run to begin the shutdown: a long job asks it between its
// steps.
bool shuttingDown();

// The answer of a message box of that style when nobody can be asked.
int safeAnswerOf(int style);

// What ask() answers, unless the session ends before or while it asks: then the empty answer,
// which stands for Cancel (an empty text, no choice).
template <class Ask> auto askUnlessShuttingDown(Ask ask) -> decltype(ask()) {
    if (shuttingDown()) return {};
    auto answer = ask();
    if (shuttingDown()) return {};
    return answer;
}

// While it lives, beginShutdown() calls the given function: a window that is shown modally closes
// itself with it.
class ShutdownGuard {
public:
    explicit ShutdownGuard(std::function<void()> close);
    ~ShutdownGuard();
    ShutdownGuard(const ShutdownGuard&) = delete;
    ShutdownGuard& operator=(const ShutdownGuard&) = delete;
    void close();

private:
    std::function<void()> close_;
};

} // namespace forms
