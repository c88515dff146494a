/*
 * Advances the millisecond count at once but the date only by whole seconds, carrying the rest.
 */
#include "tests/support/doubles/manualclock.h"

namespace rt {

void ManualClock::advanceMs(std::int64_t ms) {
    ms_ += ms;
    msRemainder_ += ms;
    const std::int64_t whole = msRemainder_ / 1000;
    msRemainder_ -= whole * 1000;
    now_ = DateTime::fromSeconds(now_.seconds() + whole);
}

} // namespace rt
