// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "billing/drinks.h"

namespace orvanne::billing {

// The four labels that show results.
enum class ResultLabel { ItemAmount, SubTotal, Tax, Total };
inline constexpr std::size_t kResultLabelCount = static_cast<std::size_t>(ResultLabel::Total) + 1;

enum class MessageIcon { Warning, Information };

// The window operations the billing logic needs. The window carries them out on its controls;
// tests provide a recording fake. All texts are UTF-8.
class BillingView {
public:
    virtual ~BillingView() = default;

    virtual bool isSelected(Drink drink) const = 0;
    virtual void setSelected(Drink drink, bool selected) = 0;

    virtual std::string quantityText() const = 0;
    virtual void setQuantityText(std::string_view text) = 0;
    virtual void focusQuantity() = 0;

    virtual void setCaption(ResultLabel label, std::string_view text) = 0;

    // Modal: returns once the user has closed the message.
    virtual void showMessage(std::string_view prompt, std::string_view title, MessageIcon icon) = 0;
};

}  // namespace orvanne::billing
