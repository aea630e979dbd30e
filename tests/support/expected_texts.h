// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The texts the tests expect the billing operations and the window to show, written out once:
// each message box's title and prompt, and the summary's prompt. The tests keep their own copy
// rather than reading the program's, so that a changed wording fails them.
namespace orvanne::testing::expected {

struct Message {
    std::string_view title;
    std::string_view prompt;
};

inline constexpr std::string_view kNumericTestTitle = "Numeric Test";
inline constexpr std::string_view kCustomerOrderTitle = "Customer Order";
inline constexpr std::string_view kSummaryTitle = "Dovrane Summary";

inline constexpr Message kNotNumeric{kNumericTestTitle, "Quantity must be numeric"};
inline constexpr Message kOutOfRange{kNumericTestTitle,
                                     "Quantity must be between -32768 and 32767"};
inline constexpr Message kItemTooLarge{kNumericTestTitle, "Amount is too large"};
inline constexpr Message kNoOrderToClear{kCustomerOrderTitle, "No New Order to Clear"};
inline constexpr Message kClosingTooLarge{kCustomerOrderTitle, "Amount is too large"};
inline constexpr Message kCountFull{kCustomerOrderTitle, "No more orders can be closed"};
inline constexpr Message kNoData{kSummaryTitle, "No data to summarize"};

// The summary's prompt: the number of orders, a line break, the average sale. The billing
// operations break the line with "\r\n"; the window's box shows it as "\n".
inline constexpr std::string_view kBillingLineBreak = "\r\n";
inline constexpr std::string_view kShownLineBreak = "\n";
inline std::string summaryPrompt(std::string_view orders, std::string_view average,
                                 std::string_view lineBreak = kBillingLineBreak) {
    return "Number Orders:  " + std::string{orders} + std::string{lineBreak} +
           "Average Sale:  " + std::string{average};
}

}  // namespace orvanne::testing::expected
