/*
 * Checks that time and random numbers come from sources that can be exchanged. An installed source
 * serves the free functions until a null pointer brings back the standard one; it lives on the
 * test's stack, so it must be taken out before the test ends.
 */
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedrandom.h"

#include <gtest/gtest.h>

TEST(Clock, AnInstalledClockIsTheOnlyNow) {
    rt::DateTime start;
    ASSERT_TRUE(rt::DateTime::DateSerial(2026, 12, 12, start));
    rt::ManualClock uhr(start + rt::DateTime::TimeSerial(23, 59, 59));
    rt::setClock(&uhr);
    EXPECT_EQ(rt::Now(), start + rt::DateTime::TimeSerial(23, 59, 59));
    // 23:59:59.6 still reads as 23:59:59. The next 600 ms give 00:00:00.2 on the 13th, and the
    // fraction is cut again, for Timer too.
    uhr.advanceMs(600);
    EXPECT_EQ(rt::Time(), rt::DateTime::TimeSerial(23, 59, 59));
    uhr.advanceMs(600);
    EXPECT_EQ(rt::Time(), rt::DateTime::TimeSerial(0, 0, 0));
    EXPECT_EQ(rt::Date().Day(), 13);
    EXPECT_EQ(rt::clock().monotonicMs(), 1200);
    EXPECT_DOUBLE_EQ(rt::Timer(), 0.0);
    rt::setClock(nullptr);
    EXPECT_GT(rt::Now().Year(), 2000);
}

TEST(Random, ScriptedValuesInOrderThenZero) {
    rt::ScriptedRandom zufall({0.25, 0.75});
    rt::setRandomSource(&zufall);
    rt::Randomize();
    EXPECT_EQ(zufall.seeds, 1);
    EXPECT_DOUBLE_EQ(rt::Rnd(), 0.25);
    EXPECT_DOUBLE_EQ(rt::Rnd(), 0.75);
    EXPECT_DOUBLE_EQ(rt::Rnd(), 0.0);
    rt::setRandomSource(nullptr);
}

TEST(Random, StandardValuesLieInTheUnitInterval) {
    rt::Randomize(42);
    double low = 1, high = 0;
    for (int i = 0; i < 10000; ++i) {
        const double r = rt::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // With 10000 even draws, the chance that none falls below 0.01 is about 2e-44.
    EXPECT_LT(low, 0.01);
    EXPECT_GT(high, 0.99);
}
