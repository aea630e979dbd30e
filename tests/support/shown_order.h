// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include "billing/drinks.h"
#include "billing/order_model.h"

namespace orvanne::window::testing {

// An open order as the window shows it in US formats, priced from the drink table and the rate.
class ShownOrder {
public:
    // Prices one more item of the order.
    ShownOrder& add(billing::Drink drink, int quantity);

    // The four result captions after the last item: item amount, subtotal, tax, total due.
    QStringList captions() const;
    // The same once Clear for Next Item has emptied the item's amount.
    QStringList captionsCleared() const;
    // The Summary's prompt, as its box shows it, once this order has closed as the day's one sale.
    QString summaryAsTheOnlyOrder() const;

private:
    billing::model::Int128 item_ = 0;
    billing::model::Int128 subTotal_ = 0;
};

}  // namespace orvanne::window::testing
