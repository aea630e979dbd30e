// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/currency.h"
#include "core/magnitude.h"

namespace orvanne::core {

// Lets GoogleTest show an amount with its four decimals in failure messages ("-1.7500").
inline void PrintTo(Currency amount, std::ostream* os) {
    const std::int64_t count = amount.tenThousandths();
    // Magnitudes are taken in unsigned arithmetic so that the smallest amount prints too.
    const std::uint64_t magnitude = orvanne::core::magnitudeOf(count);
    // Adding the scale before printing keeps the fraction's leading zeros.
    const std::string fraction = std::to_string(magnitude % Currency::kScale + Currency::kScale);
    *os << (count < 0 ? "-" : "") << magnitude / Currency::kScale << '.' << fraction.substr(1);
}

}  // namespace orvanne::core
