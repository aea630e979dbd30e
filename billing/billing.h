#pragma once

#include "billing/billing_state.h"
#include "billing/billing_view.h"
#include "core/region.h"

namespace orvanne::billing {

// The four billing operations, one per push button, working on the billing state through a
// BillingView. Each runs to completion; a refused operation changes nothing but what it shows.
class Billing final {
public:
    // Every field of the state starts at zero unless an initial state is given; one given is taken
    // as the operations would have left it (curTotal is curSubTotal plus its tax).
    Billing(BillingView& view, core::Region region, BillingState initial = {});

    Billing(const Billing&) = delete;
    Billing& operator=(const Billing&) = delete;

    void calculateSelection();
    void clearForNextItem();
    void newOrder();
    void summary();

    const BillingState& state() const { return state_; }

private:
    BillingView& view_;
    core::Region region_;
    BillingState state_;
};

}  // namespace orvanne::billing
