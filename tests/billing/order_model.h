// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>

#include "billing/drinks.h"
#include "billing/prices.h"
#include "core/currency.h"

// The billing rules' figures worked out apart from the code under test, in 128-bit integers of
// ten-thousandths, from the drink table and the tax rate.
namespace orvanne::billing::model {

__extension__ using Int128 = __int128;

inline constexpr Int128 kLargest = std::numeric_limits<std::int64_t>::max();
inline constexpr Int128 kSmallest = std::numeric_limits<std::int64_t>::min();

constexpr Int128 priceOf(Drink drink) { return factsOf(drink).price.tenThousandths(); }

// The exact product with the rate, rounded to a whole ten-thousandth, a half to the even
// neighbour, as every product of two amounts is.
constexpr Int128 taxOn(Int128 subTotal) {
    constexpr Int128 kScale = core::Currency::kScale;
    const Int128 product = subTotal * kTaxRate.tenThousandths();
    Int128 tax = product / kScale;
    const Int128 rest = product % kScale;
    const Int128 twiceRest = 2 * (rest < 0 ? -rest : rest);
    if (twiceRest > kScale || (twiceRest == kScale && tax % 2 != 0)) tax += product < 0 ? -1 : 1;
    return tax;
}

constexpr Int128 totalOf(Int128 subTotal) { return subTotal + taxOn(subTotal); }

// The largest subtotal whose total still fits, found by halving the range of subtotals.
constexpr Int128 largestSubTotalWithAFittingTotal() {
    Int128 fitting = 0;
    Int128 tooLarge = kLargest + 1;
    while (tooLarge - fitting > 1) {
        const Int128 middle = fitting + (tooLarge - fitting) / 2;
        (totalOf(middle) <= kLargest ? fitting : tooLarge) = middle;
    }
    return fitting;
}

// The largest multiple of 0.25 (as every sum of the prices is) whose total still fits.
inline constexpr Int128 kTopSubTotal = largestSubTotalWithAFittingTotal() / 2'500 * 2'500;

constexpr core::Currency amount(Int128 tenThousandths) {
    return core::Currency::fromTenThousandths(static_cast<std::int64_t>(tenThousandths));
}

}  // namespace orvanne::billing::model
