// Feeds arbitrary bytes to the quantity text rules and traps when one of their promises breaks.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/quantity_text.h"

namespace {

using orvanne::core::Region;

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

void checkNumericTest(std::string_view text) {
    const bool blank = isBlank(text);
    for (const Region& region : kRegions) {
        require(!(blank && orvanne::core::isNumeric(text, region)));
    }
}

// A text that is numeric without grouping is one the C library reads the same way, once D is
// spelled e. The fuzzer never calls setlocale, so strtod works in the "C" locale.
void checkReadingAgainstCLibrary(std::string_view text, double reading) {
    if (!orvanne::core::isNumeric(text, kNoGrouping)) return;
    std::string plain(text);
    for (char& c : plain) {
        if (c == 'D' || c == 'd') c = 'e';
    }
    const double expected = std::strtod(plain.c_str(), nullptr);
    require(reading == expected && std::signbit(reading) == std::signbit(expected));
}

// nearbyint rounds a half to even in the default rounding mode: an independent oracle.
void checkConversion(double reading) {
    const std::optional<std::int16_t> quantity = orvanne::core::toInt16(reading);
    const double nearest = std::nearbyint(reading);
    const bool fits = nearest >= INT16_MIN && nearest <= INT16_MAX;  // false for a NaN
    require(quantity.has_value() == fits);
    if (quantity) require(*quantity == nearest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkNumericTest(text);
    const double reading = orvanne::core::readLeadingNumber(text);
    require(!std::isnan(reading));
    checkReadingAgainstCLibrary(text, reading);
    checkConversion(reading);
    return 0;
}
