// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "billing/billing_view.h"
#include "billing/drinks.h"
#include "support/expected_texts.h"

// What the recording view logs for the steps several operations share, written out once.
namespace orvanne::billing {

namespace expected = orvanne::testing::expected;

// The entry fields put back as at start: Cappuccino selected, then every other drink deselected
// in the window's order, the item amount blanked, the quantity emptied and focused.
inline const std::vector<std::string> kEntryFieldsResetLog = [] {
    std::vector<std::string> lines{"select Cappuccino"};
    for (std::size_t index = 1; index < kDrinkCount; ++index) {
        lines.push_back("deselect " + std::string{factsOf(static_cast<Drink>(index)).name});
    }
    lines.insert(lines.end(), {R"(caption ItemAmount "")", R"(quantity "")", "focus quantity"});
    return lines;
}();

// The order's totals blanked: subtotal, tax and total due.
inline const std::vector<std::string> kTotalsBlankedLog{R"(caption SubTotal "")",
                                                        R"(caption Tax "")", R"(caption Total "")"};

// A message as the recording view logs it.
inline std::string messageLog(MessageIcon icon, std::string_view title, std::string_view prompt) {
    const std::string iconName = icon == MessageIcon::Warning ? "Warning" : "Information";
    return "message " + iconName + " \"" + std::string{title} + "\" \"" + std::string{prompt} + '"';
}
inline std::string warningLog(const expected::Message& message) {
    return messageLog(MessageIcon::Warning, message.title, message.prompt);
}

// The lines of several parts of a log, one after another.
inline std::vector<std::string> logOf(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& part : parts) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

}  // namespace orvanne::billing
