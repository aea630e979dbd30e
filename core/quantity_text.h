// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/region.h"

namespace orvanne::core {

// The number the whole text, apart from blanks and tabs at either end, reads as in the region's
// number format: an optional + or -, digits among which the region's thousands separator may
// stand (never first) and is skipped, an optional decimal part after the region's decimal point,
// and an optional exponent (E or D in either case, an optional sign, digits). At least one digit
// is needed before the exponent; only ASCII digits count. Empty when the text is no such number,
// and for empty or blank text. The value is the double nearest to the number read (a half to the
// even one); too large a value gives an infinity, never undefined behaviour.
std::optional<double> readNumber(std::string_view text, const Region& region);

// The nearest whole number, a half to the even neighbour (2.5 gives 2, -2.5 gives -2). Empty
// when it lies outside -32768..32767, and for an infinity or a NaN.
std::optional<std::int16_t> toInt16(double value);

}  // namespace orvanne::core
