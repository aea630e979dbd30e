#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "billing/billing_state.h"
#include "core/currency.h"

// Readable values in test failures: amounts with their four decimals.
namespace orvanne::core {

inline void PrintTo(Currency amount, std::ostream* os) {
    const std::int64_t count = amount.tenThousandths();
    // Magnitudes are taken in unsigned arithmetic so that the smallest amount prints too.
    const std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    // Adding the scale before printing keeps the fraction's leading zeros.
    const std::string fraction = std::to_string(magnitude % Currency::kScale + Currency::kScale);
    *os << (count < 0 ? "-" : "") << magnitude / Currency::kScale << '.' << fraction.substr(1);
}

}  // namespace orvanne::core

namespace orvanne::billing {

inline void PrintTo(const BillingState& state, std::ostream* os) {
    *os << "{curSubTotal ";
    core::PrintTo(state.curSubTotal, os);
    *os << ", curTotal ";
    core::PrintTo(state.curTotal, os);
    *os << ", curGrandTotal ";
    core::PrintTo(state.curGrandTotal, os);
    *os << ", intOrderCount " << state.intOrderCount << "}";
}

}  // namespace orvanne::billing
