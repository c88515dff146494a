#include "platform/runtime/val.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rt {
namespace {

// Locale-independent reading of "[+-]digits[.digits][e[+-]digits]"; answers false unless the
// whole text is consumed.
bool toDouble(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    bool negative = false;
    if (first < last && (*first == '+' || *first == '-')) negative = *first++ == '-';
    if (first < last && (*first == '+' || *first == '-')) return false;
    double parsed = 0;
    const auto [end, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(parsed)) return false;
    value = negative ? -parsed : parsed;
    return true;
}

template <typename CharAt> double valImpl(qsizetype size, CharAt at) {
    // Collect the characters that belong to the number, dropping the blanks Val ignores.
    std::string number;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < size && (at(i) == ' ' || at(i) == '\t' || at(i) == '\n')) ++i;
    };
    skipBlanks();
    if (i + 1 < size && at(i) == '&') {
        const char16_t kind = at(i + 1);
        int base = 0;
        if (kind == 'H' || kind == 'h') base = 16;
        if (kind == 'O' || kind == 'o') base = 8;
        if (base != 0) {
            i += 2;
            std::int64_t acc = 0;
            for (; i < size; ++i) {
                const char16_t c = at(i);
                if (c == ' ' || c == '\t' || c == '\n') continue;
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (base == 16 && c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (base == 16 && c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                if (digit < 0 || digit >= base) break;
                acc = acc * base + digit;
                if (acc > 0xFFFFFFFFLL) break;
            }
            // Like the original, 16- and 32-bit hexadecimal values are signed.
            if (acc <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(acc));
            return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(acc)));
        }
    }
    // The common case, a plain whole number, needs no text to be built.
    {
        qsizetype j = i;
        bool negative = false;
        if (j < size && (at(j) == '+' || at(j) == '-')) negative = at(j++) == '-';
        std::int64_t acc = 0;
        int digits = 0;
        while (j < size && at(j) >= '0' && at(j) <= '9' && digits < 18) {
            acc = acc * 10 + (at(j++) - '0');
            ++digits;
        }
        const char16_t next = j < size ? at(j) : u'\0';
        const bool more = next == ' ' || next == '\t' || next == '\n' || next == '.' || next == 'e' || next == 'E' ||
                          next == 'd' || next == 'D' || (next >= '0' && next <= '9');
        if (!more) return static_cast<double>(negative ? -acc : acc);
    }
    if (i < size && (at(i) == '+' || at(i) == '-')) {
        number += static_cast<char>(at(i));
        ++i;
    }
    bool digits = false, point = false, exponent = false;
    for (; i < size; ++i) {
        const char16_t c = at(i);
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (c >= '0' && c <= '9') {
            number += static_cast<char>(c);
            digits = true;
        } else if (c == '.' && !point && !exponent) {
            number += '.';
            point = true;
        } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits && !exponent) {
            // An exponent counts only when digits follow it (after an optional sign).
            qsizetype j = i + 1;
            while (j < size && (at(j) == ' ' || at(j) == '\t' || at(j) == '\n')) ++j;
            std::string tail = "e";
            if (j < size && (at(j) == '+' || at(j) == '-')) {
                tail += static_cast<char>(at(j));
                ++j;
            }
            while (j < size && (at(j) == ' ' || at(j) == '\t' || at(j) == '\n')) ++j;
            if (j >= size || at(j) < '0' || at(j) > '9') break;
            number += tail;
            exponent = true;
            i = j - 1;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    double value = 0;
    return toDouble(number, value) ? value : 0.0;
}

} // namespace

double Val(QStringView text) {
    return valImpl(text.size(), [&](qsizetype i) { return text[i].unicode(); });
}

double Val(std::string_view text) {
    return valImpl(static_cast<qsizetype>(text.size()),
                   [&](qsizetype i) { return static_cast<char16_t>(static_cast<unsigned char>(text[i])); });
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

bool parseNumber(std::string_view field, double& value) {
    std::size_t i = 0, n = field.size();
    while (i < n && (field[i] == ' ' || field[i] == '\t')) ++i;
    while (n > i && (field[n - 1] == ' ' || field[n - 1] == '\t')) --n;
    if (i == n) {
        value = 0;
        return true;
    }
    // Integers, by far the common case, are read directly, without the general parser.
    std::size_t j = i;
    bool negative = false;
    if (field[j] == '+' || field[j] == '-') negative = field[j++] == '-';
    std::int64_t acc = 0;
    std::size_t digits = 0;
    while (j < n && field[j] >= '0' && field[j] <= '9' && digits < 18) {
        acc = acc * 10 + (field[j++] - '0');
        ++digits;
    }
    if (j == n && digits > 0) {
        value = static_cast<double>(negative ? -acc : acc);
        return true;
    }
    std::string text(field.substr(i, n - i));
    for (char& c : text)
        if (c == 'D' || c == 'd') c = 'e';
    return toDouble(text, value);
}

} // namespace rt
