#pragma once

#include <QStringView>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

// Numbers as the original language runtime read and converted them.
namespace rt {

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped, then an
// optional sign, digits with at most one decimal point and an optional exponent (E or D);
// "&H" and "&O" introduce hexadecimal and octal numbers. Reading stops at the first character
// that cannot continue the number; a text without a number gives 0.
double Val(QStringView text);
double Val(std::string_view text);

namespace detail {
template <typename T> inline T clampRound(double value) {
    if (std::isnan(value)) return 0;
    // Whole numbers, the usual input, need no rounding call.
    const bool whole = std::fabs(value) < 9e15 && value == static_cast<double>(static_cast<std::int64_t>(value));
    const double r = whole ? value : std::nearbyint(value);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}
} // namespace detail

// Conversions round halves to even and clamp to the target's range instead of failing.
inline std::uint8_t CByte(double value) { return detail::clampRound<std::uint8_t>(value); }
inline std::int16_t CInt(double value) { return detail::clampRound<std::int16_t>(value); }
inline std::int32_t CLng(double value) { return detail::clampRound<std::int32_t>(value); }
inline std::int64_t CLng64(double value) { return detail::clampRound<std::int64_t>(value); }

// Int rounds down (floor), Fix towards zero.
double Int(double value);
double Fix(double value);

// Strict reading of a whole field as a number: optional blanks around an optional sign,
// digits with an optional decimal point and exponent. An empty field is 0. Answers false
// for anything else, so that a damaged file is recognised as damaged.
bool parseNumber(std::string_view field, double& value);

} // namespace rt
