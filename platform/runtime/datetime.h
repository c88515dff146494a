#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <cstdint>

namespace rt {

// The named formats of the original runtime, in their German form.
enum class DateFormat {
    LongDate,   // "Samstag, 4. Dezember 2004"
    MediumDate, // "04-Dez-04"
    ShortDate,  // "04.12.2004"
    LongTime,   // "07:05:09"
    ShortTime,  // "07:05"
};

// One date-time value with a resolution of one second, counted from 30 December 1899,
// 00:00:00. A time of day alone is a value within that first day; a date plus a time of day
// is their sum, as in the original.
class DateTime {
public:
    DateTime() = default;

    static DateTime fromSeconds(std::int64_t seconds) { return DateTime(seconds); }
    std::int64_t seconds() const { return seconds_; }

    // Year 0..29 means 2000..2029 and 30..99 means 1930..1999; months and days beyond their
    // range carry over. Answers false for a result outside the years 100..9999.
    static bool DateSerial(int year, int month, int day, DateTime& result);
    // Hours, minutes and seconds beyond their ranges carry over (75 minutes = 1:15:00).
    static DateTime TimeSerial(int hour, int minute, int second);

    // Local time, cut to whole seconds.
    static DateTime fromQDateTime(const QDateTime& value);
    QDateTime toQDateTime() const;
    QDate date() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 1 = Sunday .. 7 = Saturday.
    int Weekday() const;

    DateTime datePart() const;
    DateTime timePart() const;

    QString format(DateFormat format) const;

    friend DateTime operator+(DateTime a, DateTime b) { return DateTime(a.seconds_ + b.seconds_); }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}
    std::int64_t days() const;
    int secondOfDay() const;

    std::int64_t seconds_ = 0;
};

} // namespace rt
