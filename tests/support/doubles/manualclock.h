#pragma once

#include "platform/runtime/clock.h"

#include <cstdint>

namespace rt {

// A clock that moves only when told: its pauses move it forward instead of sleeping, so that
// nothing in a test sleeps for real.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = {}) : now_(start) {}
    DateTime now() override { return now_; }
    std::int64_t monotonicMs() override { return ms_; }
    void sleepMs(std::int64_t ms) override { advanceMs(ms); }
    void set(DateTime value) { now_ = value; }
    // Moves both clocks forward.
    void advanceMs(std::int64_t ms);

private:
    DateTime now_;
    std::int64_t ms_ = 0;
    std::int64_t msRemainder_ = 0;
};

} // namespace rt
