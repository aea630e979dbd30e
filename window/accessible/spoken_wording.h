// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "billing/billing_view.h"

namespace orvanne::window {

// What a screen reader is told after an operation that showed no message, since a clerk who
// cannot see the window would learn nothing else. After an item is calculated it is told what
// was taken, the quantity and the drink ("3 Espresso"), so that a clerk who typed fast hears
// it; then kSpokenItemJoin, then the item amount and the total due, each as the screen reader
// reads its label, joined by kSpokenResultsJoin.
inline constexpr std::string_view kSpokenEntryCleared = "Entry cleared";
inline constexpr std::string_view kSpokenOrderClosed = "Order closed, totals cleared";
inline constexpr std::string_view kSpokenResultsJoin = ", ";
inline constexpr std::string_view kSpokenItemJoin = ": ";
inline constexpr std::string_view kSpokenQuantityJoin = " ";

// Each drink as it is said, in the order of Drink; and with no option selected.
inline constexpr std::array<std::string_view, billing::kDrinkCount> kSpokenDrinks{
    "Cappuccino", "Espresso", "Latte", "Iced Latte", "Iced Cappuccino"};
inline constexpr std::string_view kSpokenNoDrink = "no drink";

}  // namespace orvanne::window
