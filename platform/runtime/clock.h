#pragma once

#include "platform/runtime/datetime.h"

#include <cstdint>

namespace rt {

// The one source of "now" and of elapsed time. Tests install a ManualClock, so that nothing
// ever sleeps for real.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
    // Milliseconds of a monotonic clock with an arbitrary origin.
    virtual std::int64_t monotonicMs() = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() override;
    std::int64_t monotonicMs() override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = {}) : now_(start) {}
    DateTime now() override { return now_; }
    std::int64_t monotonicMs() override { return ms_; }
    void set(DateTime value) { now_ = value; }
    // Moves both clocks forward.
    void advanceMs(std::int64_t ms);

private:
    DateTime now_;
    std::int64_t ms_ = 0;
    std::int64_t msRemainder_ = 0;
};

Clock& clock();
// Installs a clock (nullptr: the system clock again). The caller keeps ownership.
void setClock(Clock* clock);

// The original runtime's Now, Date, Time and Timer (seconds since midnight).
DateTime Now();
DateTime Date();
DateTime Time();
double Timer();

} // namespace rt
