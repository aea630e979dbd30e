// SPDX-License-Identifier: MIT
#pragma once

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

}  // namespace orvanne::billing
