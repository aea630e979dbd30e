// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

#include "billing/billing_view.h"
#include "core/currency.h"
#include "window_clerk.h"

namespace orvanne::core {
class CLibraryReference;
}

namespace orvanne::desktop {

// One result caption as the C library would write it: blank, a currency text or a number text.
struct ExpectedCaption {
    enum class Kind { Blank, Currency, Number };
    Kind kind = Kind::Blank;
    core::Currency amount = {};
};

// One step of the typical order: the quantity typed (none for null), the option selected (none
// for null), the push button pressed, the four result captions afterwards, and whether the
// entry fields are then reset (Cappuccino selected, the quantity box empty).
struct OrderStep {
    const char* quantity;
    const char* option;
    const char* button;
    std::array<ExpectedCaption, billing::kResultLabelCount> results;
    bool resetsEntryFields;
};

// 3 Espresso; Clear for Next Item; 1 Cappuccino; New Order. Summary follows.
std::span<const OrderStep> typicalOrder();

// Runs one step; empty when its captions are as expected, else what differs.
std::optional<QString> runStep(window::testing::WindowClerk& clerk, const OrderStep& step,
                               const core::CLibraryReference& reference);

// Presses Summary, answers the box, and compares title, prompt, icon and buttons; empty when
// all are as expected, else what differs.
std::optional<QString> runSummary(window::testing::WindowClerk& clerk,
                                  const core::CLibraryReference& reference,
                                  const std::function<void(QMessageBox&)>& whileOpen = {});

}  // namespace orvanne::desktop
