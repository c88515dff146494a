#pragma once

#include "platform/runtime/datetime.h"

#include <cstdint>

namespace rt {

// The one source of "now", of elapsed time and of pauses. Tests install a ManualClock, so that
// nothing ever sleeps for real: its pauses move it forward instead.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
    // Milliseconds of a monotonic clock with an arbitrary origin.
    virtual std::int64_t monotonicMs() = 0;
    // Pauses the calling thread for the given milliseconds.
    virtual void sleepMs(std::int64_t ms) = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() override;
    std::int64_t monotonicMs() override;
    void sleepMs(std::int64_t ms) override;
};

Clock& clock();
// Installs a clock (nullptr: the system clock again). The caller keeps ownership.
void setClock(Clock* clock);

// The original runtime's Now, Date, Time and Timer (seconds since midnight).
DateTime Now();
DateTime Date();
DateTime Time();
double Timer();
// The original runtime's Sleep: every pause of the program goes through the installed clock.
void Sleep(std::int64_t ms);

} // namespace rt
