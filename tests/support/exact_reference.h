// SPDX-License-Identifier: MIT
#pragma once

// Exact references for the conversions between doubles, amounts and whole numbers. They work on
// decimal and hexadecimal text through the C library, which prints a double's exact value when
// asked for enough digits and reads text with correct rounding, and never on the binary
// arithmetic the core itself uses.
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/magnitude.h"

namespace orvanne::core::reference {

// -Wpedantic accepts the compiler's 128-bit integer only when it is marked as an extension.
__extension__ using Int128 = __int128;

// The "C" locale, so that the process's own never moves a decimal point. glibc hands out its
// built-in "C" locale without allocating, so creating it cannot fail.
inline locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Every decimal digit of a finite double below 10^16 in magnitude, as "-123.4560...".
inline std::string exactDecimalText(double x) {
    int exponent = 0;
    std::frexp(x, &exponent);
    // Below 2^exponent a double has at most 53 - exponent binary places, and a binary place
    // takes exactly one decimal place.
    const int places = std::max(0, 53 - exponent);
    std::string text(32 + static_cast<std::size_t>(places), '\0');
    const locale_t previous = uselocale(cLocale());
    const int length = std::snprintf(text.data(), text.size(), "%.*f", places, x);
    uselocale(previous);
    text.resize(static_cast<std::size_t>(std::max(0, length)));
    return text;
}

// Whether the decimal digits after a rounding place are past a half, exactly a half, or below.
inline int compareWithHalf(std::string_view rest) {
    if (rest.empty() || rest.front() < '5') return -1;
    if (rest.front() > '5') return 1;
    return rest.find_first_not_of('0', 1) == std::string_view::npos ? 0 : 1;
}

// x × 10,000 rounded to the nearest whole number, a half to even, from x's exact decimal digits.
// Empty for a NaN, an infinity, or a result outside the signed 64-bit range.
inline std::optional<std::int64_t> scaledToTenThousandths(double x) {
    if (!std::isfinite(x) || std::fabs(x) >= 1e16) return std::nullopt;
    // Below 2^-16 the product is under 0.16, nearer to 0 than to 1.
    if (std::fabs(x) < 0x1p-16) return 0;
    const std::string text = exactDecimalText(x);
    const bool negative = text.front() == '-';
    const std::string_view unsignedText = std::string_view(text).substr(negative ? 1 : 0);
    const std::size_t point = unsignedText.find('.');
    const std::string_view whole = unsignedText.substr(0, point);
    std::string fraction(point == std::string_view::npos ? "" : unsignedText.substr(point + 1));
    if (fraction.size() < 4) fraction.resize(4, '0');

    Int128 count = 0;
    for (const char digit : std::string(whole) + fraction.substr(0, 4)) {
        count = count * 10 + (digit - '0');
    }
    const int rest = compareWithHalf(std::string_view(fraction).substr(4));
    if (rest > 0 || (rest == 0 && count % 2 != 0)) ++count;
    if (negative) count = -count;
    if (count < INT64_MIN || count > INT64_MAX) return std::nullopt;
    return static_cast<std::int64_t>(count);
}

// The decimal text of count / 10,000, with all four decimals ("-0.0025").
inline std::string amountText(std::int64_t count) {
    const std::uint64_t magnitude = orvanne::core::magnitudeOf(count);
    // Adding 10^4 before printing keeps the leading zeros of the fraction.
    const std::string whole = std::to_string(magnitude / 10'000);
    const std::string fraction = std::to_string(magnitude % 10'000 + 10'000).substr(1);
    return (count < 0 ? "-" : "") + whole + "." + fraction;
}

// The double nearest to count / 10,000: the C library reads the amount's decimal text.
inline double nearestDouble(std::int64_t count) {
    return strtod_l(amountText(count).c_str(), nullptr, cLocale());
}

}  // namespace orvanne::core::reference
