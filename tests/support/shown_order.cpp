// SPDX-License-Identifier: MIT
#include "shown_order.h"

#include "core/amount_text.h"
#include "window_fixture.h"

namespace orvanne::window::testing {
namespace {

namespace model = billing::model;

QString currency(model::Int128 tenThousandths) {
    return QString::fromStdString(
        core::currencyText(model::amount(tenThousandths), unitedStates()));
}

}  // namespace

ShownOrder& ShownOrder::add(billing::Drink drink, int quantity) {
    item_ = model::priceOf(drink) * quantity;
    subTotal_ += item_;
    return *this;
}

QStringList ShownOrder::captions() const {
    QStringList shown = captionsCleared();
    shown.front() = currency(item_);
    return shown;
}

QStringList ShownOrder::captionsCleared() const {
    const QString tax = QString::fromStdString(
        core::numberText(model::amount(model::taxOn(subTotal_)), unitedStates()));
    return {QString{}, currency(subTotal_), tax, currency(model::totalOf(subTotal_))};
}

QString ShownOrder::summaryAsTheOnlyOrder() const {
    return shownSummary(
        "1", core::currencyText(model::amount(model::totalOf(subTotal_)), unitedStates()));
}

}  // namespace orvanne::window::testing
