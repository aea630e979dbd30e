// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the quantity text rules and to the conversions between doubles and
// amounts, and traps when one of their promises breaks.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "core/quantity_text.h"
#include "tests/support/exact_reference.h"

namespace {

using orvanne::core::Currency;
using orvanne::core::Region;
namespace reference = orvanne::core::reference;

Region withNumberFormat(std::string_view decimalPoint, std::string_view thousandsSeparator) {
    Region region;
    region.number.decimalPoint = decimalPoint;
    region.number.thousandsSeparator = thousandsSeparator;
    return region;
}

const Region kNoGrouping = withNumberFormat(".", "");
const Region kRegions[] = {
    Region{},                               // United States
    withNumberFormat(",", "."),             // German
    withNumberFormat(",", "\xE2\x80\xAF"),  // U+202F as thousands separator
    kNoGrouping,
};

void require(bool property) {
    if (!property) __builtin_trap();
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// nearbyint rounds a half to even in the default rounding mode: an independent oracle.
void checkConversion(double reading) {
    const std::optional<std::int16_t> quantity = orvanne::core::toInt16(reading);
    const double nearest = std::nearbyint(reading);
    const bool fits = nearest >= INT16_MIN && nearest <= INT16_MAX;  // false for a NaN
    require(quantity.has_value() == fits);
    if (quantity) require(*quantity == nearest);
}

// Blank text is never a number in any region, and no number is a NaN.
void checkReadings(std::string_view text) {
    const bool blank = isBlank(text);
    for (const Region& region : kRegions) {
        const std::optional<double> reading = orvanne::core::readNumber(text, region);
        if (!reading) continue;
        require(!blank && !std::isnan(*reading));
        checkConversion(*reading);
    }
}

// Up to 2^39 doubles lie less than 1/10,000 apart, from 2^39 on at least 1/8,192: below, a count
// comes back from its nearest double; above, a double comes back from its nearest count.
constexpr double kSpacingTurns = 0x1p39;

// The conversion from a double against the exact reference, and the trip back.
void checkFromDouble(double x) {
    const std::optional<Currency> amount = Currency::fromDouble(x);
    const std::optional<std::int64_t> expected = reference::scaledToTenThousandths(x);
    require(amount.has_value() == expected.has_value());
    if (!amount) return;
    require(amount->tenThousandths() == *expected);
    const double back = amount->toDouble();
    if (std::fabs(x) >= kSpacingTurns) require(back == x);
    require(Currency::fromDouble(back) == amount);
}

// The conversion to a double against the exact reference, and the trip back. Only the counts
// nearest the ends of the range have a nearest double outside it.
void checkToDouble(std::int64_t count) {
    const double converted = Currency::fromTenThousandths(count).toDouble();
    require(converted == reference::nearestDouble(count));
    const std::optional<Currency> back = Currency::fromDouble(converted);
    if (!back) {
        require(std::fabs(converted) == 922337203685477.625);
        return;
    }
    require(back->toDouble() == converted);
    if (std::fabs(converted) < kSpacingTurns) require(back->tenThousandths() == count);
}

// A text that is a number without grouping is one the C library reads the same way, once D is
// spelled e. The fuzzer never calls setlocale, so strtod works in the "C" locale.
void checkReadingAgainstCLibrary(std::string_view text) {
    const std::optional<double> reading = orvanne::core::readNumber(text, kNoGrouping);
    if (!reading) return;
    std::string plain(text);
    for (char& c : plain) {
        if (c == 'D' || c == 'd') c = 'e';
    }
    const double expected = std::strtod(plain.c_str(), nullptr);
    require(*reading == expected && std::signbit(*reading) == std::signbit(expected));
    checkFromDouble(*reading);
}

// The first eight bytes, when there are as many, taken as a double and as a count.
void checkCurrencyConversions(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return;
    double x = 0;
    std::int64_t count = 0;
    std::memcpy(&x, data, sizeof x);
    std::memcpy(&count, data, sizeof count);
    checkFromDouble(x);
    checkToDouble(count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReadings(text);
    checkReadingAgainstCLibrary(text);
    checkCurrencyConversions(data, size);
    return 0;
}
