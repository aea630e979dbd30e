// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "billing/billing_state.h"
#include "billing/billing_view.h"
#include "core/region.h"

namespace orvanne::billing {

// What Calculate Selection took for an item: the quantity and the drink that gave its price
// (none when no option was selected).
struct TakenItem {
    std::int16_t quantity = 0;
    std::optional<Drink> drink;

    bool operator==(const TakenItem&) const = default;
};

// The four billing operations, one per push button, working on the billing state through a
// BillingView. Each runs to completion; a refused operation changes nothing but what it shows.
// One runs at a time: an operation called while another is still running (from within the
// message box that one shows) does nothing at all and returns false.
class Billing final {
public:
    // Every field of the state starts at zero unless an initial state is given; one given is taken
    // as the operations would have left it (curTotal is curSubTotal plus its tax).
    Billing(BillingView& view, core::Region region, BillingState initial = {});

    Billing(const Billing&) = delete;
    Billing& operator=(const Billing&) = delete;

    // Each returns whether it ran: false when another operation was still running.
    bool calculateSelection();
    bool clearForNextItem();
    bool newOrder();
    bool summary();

    const BillingState& state() const { return state_; }

    // The item the last Calculate Selection priced; empty before the first, and after one
    // that priced nothing.
    const std::optional<TakenItem>& lastItem() const { return lastItem_; }

private:
    bool runAlone(void (Billing::*operation)());

    void calculate();
    void clear();
    void closeOpenOrder();
    void summarize();

    BillingView& view_;
    core::Region region_;
    BillingState state_;
    std::optional<TakenItem> lastItem_;
    bool running_ = false;
};

}  // namespace orvanne::billing
