#pragma once

#include <QString>

#include <utility>

namespace rt {

// The lock that lets one instance of the program run at a time: an advisory lock (flock) on a
// file. The system releases it when the process ends, however it ends, so that neither a crash
// nor a lock file left empty or damaged can keep the next start out. What the file holds does not
// matter.
class InstanceLock {
public:
    enum class Result {
        Locked,        // this process holds the lock now
        HeldElsewhere, // another process holds it
        Unavailable,   // the lock file cannot be opened: nothing can be told either way
    };

    explicit InstanceLock(QString path) : path_(std::move(path)) {}
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result tryLock();

private:
    QString path_;
    int fd_ = -1;
};

} // namespace rt
