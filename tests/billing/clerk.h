// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "billing/billing.h"
#include "billing/billing_state.h"
#include "core/region.h"
#include "recording_view.h"

namespace orvanne::billing {

// One item as the clerk enters it: the drink chosen (none for nullopt) and the quantity typed.
struct Item {
    std::optional<Drink> drink;
    std::string quantity;
};

// One run of the billing logic on a recording view, worked the way a clerk works the window.
struct Clerk {
    explicit Clerk(core::Region region = {}, BillingState initial = {})
        : billing(view, std::move(region), initial) {}

    // Chooses the drink (none for nullopt), types the quantity and presses Calculate Selection.
    void calculate(std::optional<Drink> drink, std::string_view quantity) {
        view.choose(drink);
        view.type(quantity);
        billing.calculateSelection();
    }

    void calculateEach(const std::vector<Item>& items) {
        for (const Item& item : items) calculate(item.drink, item.quantity);
    }

    // Prices 2 Cappuccino, then chooses Latte and types `nextQuantity` without pricing them,
    // and clears the log: every entry field and total then holds something to clear or keep.
    void pricedOneAndEnteredTheNext(std::string_view nextQuantity) {
        calculate(Drink::Cappuccino, "2");
        view.choose(Drink::Latte);
        view.type(nextQuantity);
        view.clearLog();
    }

    const BillingState& state() const { return billing.state(); }

    RecordingView view;
    Billing billing;
};

}  // namespace orvanne::billing
