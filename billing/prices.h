// SPDX-License-Identifier: MIT
#pragma once

#include "core/currency.h"

namespace orvanne::billing {

// The drinks' prices are in kDrinks (billing/drinks.h). The price when no option is selected.
inline constexpr core::Currency kNoDrinkPrice = [] {
    using core::operator""_cur;
    return 0.00_cur;
}();

inline constexpr core::Currency kTaxRate = [] {
    using core::operator""_cur;
    return 0.08_cur;
}();

}  // namespace orvanne::billing
