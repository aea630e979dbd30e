// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "billing/billing_view.h"

namespace orvanne::billing {

// A message the billing operations show: its prompt, title and icon.
struct Message {
    std::string_view prompt;
    std::string_view title;
    MessageIcon icon;
};

inline constexpr std::string_view kNumericTestTitle = "Numeric Test";
inline constexpr std::string_view kCustomerOrderTitle = "Customer Order";
inline constexpr std::string_view kSummaryTitle = "Dovrane Summary";

inline constexpr Message kQuantityNotNumeric{"Quantity must be numeric", kNumericTestTitle,
                                             MessageIcon::Warning};
inline constexpr Message kQuantityOutOfRange{"Quantity must be between -32768 and 32767",
                                             kNumericTestTitle, MessageIcon::Warning};
inline constexpr Message kItemAmountTooLarge{"Amount is too large", kNumericTestTitle,
                                             MessageIcon::Warning};

inline constexpr Message kNoOrderToClear{"No New Order to Clear", kCustomerOrderTitle,
                                         MessageIcon::Warning};
inline constexpr Message kClosingAmountTooLarge{"Amount is too large", kCustomerOrderTitle,
                                                MessageIcon::Warning};
inline constexpr Message kOrderCountFull{"No more orders can be closed", kCustomerOrderTitle,
                                         MessageIcon::Warning};

inline constexpr Message kNoDataToSummarize{"No data to summarize", kSummaryTitle,
                                            MessageIcon::Warning};

// The summary's prompt: the first head, the count, the line break, the second head, the average.
inline constexpr std::string_view kNumberOrdersHead = "Number Orders:  ";
inline constexpr std::string_view kSummaryLineBreak = "\r\n";
inline constexpr std::string_view kAverageSaleHead = "Average Sale:  ";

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
inline constexpr std::array<std::string_view, kDrinkCount> kSpokenDrinks{
    "Cappuccino", "Espresso", "Latte", "Iced Latte", "Iced Cappuccino"};
inline constexpr std::string_view kSpokenNoDrink = "no drink";

}  // namespace orvanne::billing
