#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace rt {

// Turns the signals by which a session or a user ends the program (SIGTERM, SIGHUP, SIGINT)
// into a call on the thread of the event loop, where the program can close as it would when
// the system shuts down. One watch at a time; the old handlers come back when it ends.
// The signal also sets terminationRequested() at once, for work that does not let the event
// loop run between its steps.
class TerminationWatch final : public QObject {
public:
    explicit TerminationWatch(std::function<void()> onTermination, QObject* parent = nullptr);
    ~TerminationWatch() override;

private:
    void received();

    std::function<void()> onTermination_;
    QSocketNotifier* notifier_ = nullptr;
};

// True from the first of those signals that a watch received, whether or not the event loop
// has run since.
bool terminationRequested();

} // namespace rt
