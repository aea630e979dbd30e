// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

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

// A drink is said by its spokenName in billing::kDrinks; with no option selected, as this.
inline constexpr std::string_view kSpokenNoDrink = "no drink";

}  // namespace orvanne::window
