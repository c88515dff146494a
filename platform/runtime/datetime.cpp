/*
 * Does calendar arithmetic on one signed count of seconds since 30 December 1899. DateSerial(),
 * TimeSerial() and fromQDateTime() make such counts; days() and secondOfDay() split them again for
 * the accessors and for format(). Every day has 86400 seconds, and no time zone is kept: the count
 * is the local clock's reading.
 */
#include "platform/runtime/datetime.h"

namespace rt {
namespace {

constexpr std::int64_t kDay = 86400;
const QDate kEpoch(1899, 12, 30);

const char* const kMonthShort[12] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const kMonthLong[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Qt counts Monday as 1.
const char* const kDayLong[7] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Rounds down where the language rounds towards zero. For -1 second, days() gives -1 and
// secondOfDay() 86399: 23:59:59 on 29 December 1899.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

} // namespace

bool DateTime::DateSerial(int year, int month, int day, DateTime& result) {
    if (year >= 0 && year <= 29)
        year += 2000;
    else if (year >= 30 && year <= 99)
        year += 1900;
    // Only negative years and those above 9999 fail here, since 0 to 99 have been moved to four
    // digits.
    if (year < 1 || year > 9999) return false;
    // Months and days beyond their ranges carry over, in whole months first, then days.
    std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
    // Month 14 of 2004 is 24061 months: year 2005, remainder 1, so February 2005. Month 0 is
    // December of the year before.
    const std::int64_t y = floorDiv(months, 12);
    const int m = static_cast<int>(months - y * 12) + 1;
    if (y < 100 || y > 9999) return false;
    const QDate first(static_cast<int>(y), m, 1);
    // Day 0 is the last day of the month before: day 0 of March 2004 gives 29 February.
    const QDate date = first.addDays(static_cast<qint64>(day) - 1);
    // The year is checked again because the days can carry over its limits. On false, result is
    // left untouched.
    if (!date.isValid() || date.year() < 100 || date.year() > 9999) return false;
    result = DateTime(kEpoch.daysTo(date) * kDay);
    return true;
}

DateTime DateTime::TimeSerial(int hour, int minute, int second) {
    // Widened before multiplying, so large hours or minutes do not overflow an int. Negative parts
    // count backwards.
    return DateTime(static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second);
}

DateTime DateTime::fromQDateTime(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    const QTime t = local.time();
    return DateTime(kEpoch.daysTo(local.date()) * kDay + t.hour() * 3600 + t.minute() * 60 + t.second());
}

QDateTime DateTime::toQDateTime() const {
    const int s = secondOfDay();
    return QDateTime(date(), QTime(s / 3600, (s / 60) % 60, s % 60));
}

std::int64_t DateTime::days() const { return floorDiv(seconds_, kDay); }
int DateTime::secondOfDay() const { return static_cast<int>(seconds_ - days() * kDay); }
QDate DateTime::date() const { return kEpoch.addDays(days()); }

int DateTime::Year() const { return date().year(); }
int DateTime::Month() const { return date().month(); }
int DateTime::Day() const { return date().day(); }
int DateTime::Hour() const { return secondOfDay() / 3600; }
int DateTime::Minute() const { return (secondOfDay() / 60) % 60; }
int DateTime::Second() const { return secondOfDay() % 60; }
// Qt's Sunday, 7, becomes 1; Monday, 1, becomes 2; Saturday, 6, becomes 7.
int DateTime::Weekday() const { return date().dayOfWeek() % 7 + 1; }

// datePart() and timePart() add up to the value again, also before 1899.
DateTime DateTime::datePart() const { return DateTime(days() * kDay); }
DateTime DateTime::timePart() const { return DateTime(secondOfDay()); }

QString DateTime::format(DateFormat format) const {
    switch (format) {
    case DateFormat::LongDate: {
        const QDate d = date();
        return QString::fromUtf8(kDayLong[d.dayOfWeek() - 1]) + QStringLiteral(", %1. ").arg(d.day()) +
               QString::fromUtf8(kMonthLong[d.month() - 1]) + QStringLiteral(" %1").arg(d.year());
    }
    case DateFormat::MediumDate:
        return twoDigits(Day()) + QLatin1Char('-') + QString::fromUtf8(kMonthShort[Month() - 1]) + QLatin1Char('-') +
               twoDigits(Year() % 100);
    case DateFormat::ShortDate:
        return twoDigits(Day()) + QLatin1Char('.') + twoDigits(Month()) + QLatin1Char('.') +
               QStringLiteral("%1").arg(Year(), 4, 10, QLatin1Char('0'));
    case DateFormat::LongTime:
        return twoDigits(Hour()) + QLatin1Char(':') + twoDigits(Minute()) + QLatin1Char(':') + twoDigits(Second());
    case DateFormat::ShortTime: return twoDigits(Hour()) + QLatin1Char(':') + twoDigits(Minute());
    }
    return {};
}

} // namespace rt
