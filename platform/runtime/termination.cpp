#include "platform/runtime/termination.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rt {

namespace {

// The write end for the signal handler, which may do nothing but write a byte.
int signalFd = -1;
int readFd = -1;
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction previous[3];

// Set by the handler, so that work which keeps the thread busy hears the end before the event loop
// runs again. Once set it stays: the end of a session is not taken back.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void handler(int) {
    requested.store(true, std::memory_order_relaxed);
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalFd, &byte, 1);
}

} // namespace

bool terminationRequested() { return requested.load(std::memory_order_relaxed); }

TerminationWatch::TerminationWatch(std::function<void()> onTermination, QObject* parent)
    : QObject(parent), onTermination_(std::move(onTermination)) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) return;
    signalFd = fds[0];
    readFd = fds[1];
    notifier_ = new QSocketNotifier(readFd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { received(); });
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) sigaction(Signals[i], &action, &previous[i]);
}

TerminationWatch::~TerminationWatch() {
    if (!notifier_) return;
    for (int i = 0; i < 3; ++i) sigaction(Signals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(signalFd);
    ::close(readFd);
    signalFd = readFd = -1;
}

void TerminationWatch::received() {
    char buffer[16];
    while (::read(readFd, buffer, sizeof buffer) > 0) {
    }
    if (onTermination_) onTermination_();
}

} // namespace rt
