/*
 * Checks DateTime, which counts whole seconds from 30 December 1899: building it from parts that
 * may overflow, adding a time of day to a date, German texts, and conversion from and to
 * QDateTime.
 */
#include "platform/runtime/datetime.h"

#include <gtest/gtest.h>

using rt::DateFormat;
using rt::DateTime;

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failure
// the test goes on with whatever result holds.
DateTime datum(int y, int m, int d) {
    DateTime result;
    EXPECT_TRUE(DateTime::DateSerial(y, m, d, result)) << y << "-" << m << "-" << d;
    return result;
}

} // namespace

TEST(DateTime, DateSerialCarriesAndMapsShortYears) {
    struct Case {
        int y, m, d;
        int year, month, day;
    };
    // Month 13 runs into the next January, month 0 is the December before, and day 0 of March is
    // 29 February in the leap year 2004. Two-digit years split between 29, which means 2029, and
    // 30, which means 1930.
    const Case cases[] = {
        {2004, 12, 31, 2004, 12, 31}, {2004, 13, 1, 2005, 1, 1}, {2004, 3, 0, 2004, 2, 29},    {29, 1, 1, 2029, 1, 1},
        {30, 1, 1, 1930, 1, 1},       {2004, 0, 1, 2003, 12, 1}, {1899, 12, 30, 1899, 12, 30}, {99, 1, 1, 1999, 1, 1},
    };
    for (const Case& c : cases) {
        const DateTime d = datum(c.y, c.m, c.d);
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
    }
    EXPECT_EQ(datum(1899, 12, 30).seconds(), 0);
    DateTime unused;
    EXPECT_FALSE(DateTime::DateSerial(10000, 1, 1, unused));
    EXPECT_FALSE(DateTime::DateSerial(-5, 1, 1, unused));
}

TEST(DateTime, TimeSerialCarriesMinutesIntoHours) {
    const DateTime t = DateTime::TimeSerial(0, 75, 3);
    EXPECT_EQ(t.Hour(), 1);
    EXPECT_EQ(t.Minute(), 15);
    EXPECT_EQ(t.Second(), 3);
    // The extra second carries through minutes and hours to midnight, and the hour starts again at
    // 0.
    EXPECT_EQ(DateTime::TimeSerial(23, 59, 60).Hour(), 0);
}

TEST(DateTime, DatePlusTimeOfDayIsTheMoment) {
    const DateTime moment = datum(2004, 12, 31) + DateTime::TimeSerial(7, 5, 9);
    EXPECT_EQ(moment.datePart(), datum(2004, 12, 31));
    EXPECT_EQ(moment.timePart(), DateTime::TimeSerial(7, 5, 9));
    // Weekdays count from Sunday as 1, so Friday is 6.
    EXPECT_EQ(moment.Weekday(), 6); // a Friday
    EXPECT_EQ(DateTime::fromQDateTime(moment.toQDateTime()), moment);
}

TEST(DateTime, NamedGermanFormats) {
    const DateTime moment = datum(2004, 12, 31) + DateTime::TimeSerial(7, 5, 9);
    EXPECT_EQ(moment.format(DateFormat::MediumDate), QStringLiteral("31-Dez-04"));
    EXPECT_EQ(moment.format(DateFormat::ShortDate), QStringLiteral("31.12.2004"));
    EXPECT_EQ(moment.format(DateFormat::LongDate), QStringLiteral("Freitag, 31. Dezember 2004"));
    EXPECT_EQ(moment.format(DateFormat::LongTime), QStringLiteral("07:05:09"));
    EXPECT_EQ(moment.format(DateFormat::ShortTime), QStringLiteral("07:05"));
    // The medium form pads the day to two digits, 05; the long form below leaves it as 1.
    EXPECT_EQ(datum(2026, 3, 5).format(DateFormat::MediumDate), QStringLiteral("05-Mär-26"));
    EXPECT_EQ(datum(2026, 3, 1).format(DateFormat::LongDate), QStringLiteral("Sonntag, 1. März 2026"));
}

TEST(DateTime, FileTimesAreCutToWholeSeconds) {
    // 999 ms would show any rounding: the second must stay 12 and not become 13.
    const QDateTime withMs(QDate(2020, 5, 6), QTime(10, 11, 12, 999));
    const DateTime cut = DateTime::fromQDateTime(withMs);
    EXPECT_EQ(cut.Second(), 12);
    EXPECT_EQ(cut.toQDateTime(), QDateTime(QDate(2020, 5, 6), QTime(10, 11, 12)));
}
