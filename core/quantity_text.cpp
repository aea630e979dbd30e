// SPDX-License-Identifier: MIT
#include "core/quantity_text.h"

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace orvanne::core {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A plain loop: the sets are a few characters long, where memchr costs more than it saves.
bool isOneOf(char c, std::string_view chars) {
    for (const char candidate : chars) {
        if (c == candidate) return true;
    }
    return false;
}

bool isEdgeBlank(char c) { return c == ' ' || c == '\t'; }

// An empty token never stands anywhere: a region without a separator accepts none.
bool startsWith(std::string_view text, std::string_view token) {
    return !token.empty() && text.starts_with(token);
}

bool consume(std::string_view& text, std::string_view token) {
    if (!startsWith(text, token)) return false;
    text.remove_prefix(token.size());
    return true;
}

// The next character when it is one of `chars` (then consumed), otherwise NUL.
char takeOneOf(std::string_view& text, std::string_view chars) {
    if (text.empty() || !isOneOf(text.front(), chars)) return '\0';
    const char c = text.front();
    text.remove_prefix(1);
    return c;
}

// Moves the leading ASCII digits from the text to the end of `out`; how many there were.
std::size_t takeDigits(std::string_view& text, std::string& out) {
    std::size_t count = 0;
    while (count < text.size() && isAsciiDigit(text[count])) ++count;
    out.append(text.substr(0, count));
    text.remove_prefix(count);
    return count;
}

std::string_view trimEdgeBlanks(std::string_view text) {
    while (!text.empty() && isEdgeBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isEdgeBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The integer digits, with the thousands separator allowed and skipped anywhere after the first
// digit. A decimal point spelled like the separator counts as the decimal point.
std::size_t takeGroupedDigits(std::string_view& text, const DigitFormat& format, std::string& out) {
    std::size_t count = takeDigits(text, out);
    if (count == 0) return 0;
    while (!startsWith(text, format.decimalPoint) && consume(text, format.thousandsSeparator)) {
        count += takeDigits(text, out);
    }
    return count;
}

// An exponent letter, an optional sign and at least one digit, as "e-12"; false when the text
// starts with a letter that has no digits after it.
bool takeExponent(std::string_view& text, std::string& out) {
    out += 'e';
    if (const char sign = takeOneOf(text, "+-"); sign != '\0') out += sign;
    return takeDigits(text, out) > 0;
}

// The number as plain ASCII ("-1000.5e3"), empty unless the whole text is one number.
std::string plainNumber(std::string_view text, const DigitFormat& format) {
    std::string plain;
    if (const char sign = takeOneOf(text, "+-"); sign != '\0') plain += sign;
    std::size_t digits = takeGroupedDigits(text, format, plain);
    if (consume(text, format.decimalPoint)) {
        plain += '.';
        digits += takeDigits(text, plain);
    }
    if (digits == 0) return {};
    if (takeOneOf(text, "EeDd") != '\0' && !takeExponent(text, plain)) return {};
    if (!text.empty()) return {};
    return plain;
}

// The C library converts with correct rounding and gives ±infinity or ±0 outside the range;
// the "C" locale keeps the user's decimal separator out of it. glibc hands out its built-in
// "C" locale without allocating, so creating it cannot fail.
double convertDecimal(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// Exact for every double: below 2^52 the fraction is exact, above it there is none.
double roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

std::optional<double> readNumber(std::string_view text, const Region& region) {
    const std::string plain = plainNumber(trimEdgeBlanks(text), region.number);
    if (plain.empty()) return std::nullopt;
    return convertDecimal(plain);
}

std::optional<std::int16_t> toInt16(double value) {
    constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
    // Written so that a NaN fails it too.
    if (!(value > kLowest - 1.0 && value < kHighest + 1.0)) return std::nullopt;
    const double rounded = roundHalfToEven(value);
    if (rounded < kLowest || rounded > kHighest) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace orvanne::core
