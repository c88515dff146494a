#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace rt {

// Turns the signals by which a session or a user ends the program (SIGTERM, SIGHUP, SIGINT)
// into a call on the thread of the event loop, where the program can close as it would when
// the system shuts down. One watch at a time; the old handlers come back when it ends.
class TerminationWatch final : public QObject {
public:
    explicit TerminationWatch(std::function<void()> onTermination, QObject* parent = nullptr);
    ~TerminationWatch() override;

private:
    void received();

    std::function<void()> onTermination_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace rt
