// SPDX-License-Identifier: MIT
#include "billing/billing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "billing/messages.h"
#include "billing/prices.h"
#include "core/amount_text.h"
#include "core/quantity_text.h"

namespace orvanne::billing {
namespace {

using core::Currency;

// Clearing selects this option and clears the others, in the window's order.
constexpr Drink kDefaultDrink = Drink::Cappuccino;

constexpr std::array kTotalLabels{ResultLabel::SubTotal, ResultLabel::Tax, ResultLabel::Total};

// One calculated item and the open order's figures with it added.
struct PricedItem {
    Currency itemAmount;
    Currency subTotal;
    Currency tax;
    Currency total;
};

void show(BillingView& view, const Message& message) {
    view.showMessage(message.prompt, message.title, message.icon);
}

// The first selected option of the drinks that share one price test, if any.
std::optional<Drink> firstSelected(const BillingView& view, std::span<const DrinkFacts> test) {
    // Every option of the test is read, even once one is found selected.
    std::optional<Drink> selected;
    for (const DrinkFacts& facts : test) {
        if (view.isSelected(facts.drink) && !selected) selected = facts.drink;
    }
    return selected;
}

struct ChosenDrink {
    Currency price;
    std::optional<Drink> drink;
};

ChosenDrink chosenDrink(const BillingView& view) {
    for (auto test = kDrinks.begin(); test != kDrinks.end();) {
        const auto next = std::find_if(test, kDrinks.end(), [test](const DrinkFacts& facts) {
            return facts.priceTest != test->priceTest;
        });
        if (const std::optional<Drink> drink = firstSelected(view, {test, next})) {
            return {factsOf(*drink).price, drink};
        }
        test = next;
    }
    return {kNoDrinkPrice, std::nullopt};
}

// The quantity the text gives, or the message that refuses the text.
std::variant<std::int16_t, Message> readQuantity(std::string_view text,
                                                 const core::Region& region) {
    const std::optional<double> number = core::readNumber(text, region);
    if (!number) return kQuantityNotNumeric;
    const std::optional<std::int16_t> quantity = core::toInt16(*number);
    if (!quantity) return kQuantityOutOfRange;
    return *quantity;
}

// The item added to the open order; empty when an amount would leave the Currency range.
std::optional<PricedItem> priceItem(Currency subTotal, Currency price, std::int16_t quantity) {
    const std::optional<Currency> itemAmount = price.times(quantity);
    if (!itemAmount) return std::nullopt;
    const std::optional<Currency> newSubTotal = subTotal.plus(*itemAmount);
    if (!newSubTotal) return std::nullopt;
    const std::optional<Currency> tax = newSubTotal->times(kTaxRate);
    if (!tax) return std::nullopt;
    const std::optional<Currency> total = newSubTotal->plus(*tax);
    if (!total) return std::nullopt;
    return PricedItem{*itemAmount, *newSubTotal, *tax, *total};
}

void showItem(BillingView& view, const core::Region& region, const PricedItem& item) {
    view.setCaption(ResultLabel::ItemAmount, core::currencyText(item.itemAmount, region));
    view.setCaption(ResultLabel::SubTotal, core::currencyText(item.subTotal, region));
    view.setCaption(ResultLabel::Tax, core::numberText(item.tax, region));
    view.setCaption(ResultLabel::Total, core::currencyText(item.total, region));
}

void resetEntryFields(BillingView& view) {
    view.setSelected(kDefaultDrink, true);
    for (std::size_t index = 0; index < kDrinkCount; ++index) {
        const auto other = static_cast<Drink>(index);
        if (other != kDefaultDrink) view.setSelected(other, false);
    }
    view.setCaption(ResultLabel::ItemAmount, "");
    view.setQuantityText("");
    view.focusQuantity();
}

void blankTotals(BillingView& view) {
    for (const ResultLabel label : kTotalLabels) view.setCaption(label, "");
}

// The state once the open order is closed into the day's sales, or the message that refuses it.
std::variant<BillingState, Message> closeOrder(const BillingState& open) {
    if (open.intOrderCount == std::numeric_limits<std::int16_t>::max()) return kOrderCountFull;
    const std::optional<Currency> grandTotal = open.curGrandTotal.plus(open.curTotal);
    if (!grandTotal) return kClosingAmountTooLarge;
    return BillingState{.curSubTotal = {},
                        .curTotal = {},
                        .curGrandTotal = *grandTotal,
                        .intOrderCount = static_cast<std::int16_t>(open.intOrderCount + 1)};
}

// The day's sales divided by the number of orders, through a double. The exact quotient always
// lies within the range; only the double's rounding can carry it past a limit, and then the
// nearest amount is that limit.
Currency averageSale(Currency grandTotal, std::int16_t orderCount) {
    const double average = grandTotal.toDouble() / static_cast<double>(orderCount);
    return Currency::fromDouble(average).value_or(average < 0 ? Currency::min() : Currency::max());
}

std::string summaryPrompt(const BillingState& state, const core::Region& region) {
    std::string prompt{kNumberOrdersHead};
    prompt += core::countText(state.intOrderCount);
    prompt += kSummaryLineBreak;
    prompt += kAverageSaleHead;
    prompt += core::currencyText(averageSale(state.curGrandTotal, state.intOrderCount), region);
    return prompt;
}

}  // namespace

Billing::Billing(BillingView& view, core::Region region, BillingState initial)
    : view_(view), region_(std::move(region)), state_(initial) {}

bool Billing::calculateSelection() { return runAlone(&Billing::calculate); }
bool Billing::clearForNextItem() { return runAlone(&Billing::clear); }
bool Billing::newOrder() { return runAlone(&Billing::closeOpenOrder); }
bool Billing::summary() { return runAlone(&Billing::summarize); }

bool Billing::runAlone(void (Billing::*operation)()) {
    if (running_) return false;
    running_ = true;
    (this->*operation)();
    running_ = false;
    return true;
}

void Billing::calculate() {
    lastItem_.reset();
    const ChosenDrink chosen = chosenDrink(view_);
    const std::variant<std::int16_t, Message> quantity =
        readQuantity(view_.quantityText(), region_);
    if (const Message* refusal = std::get_if<Message>(&quantity)) {
        show(view_, *refusal);
        view_.focusQuantity();
        return;
    }
    const std::int16_t taken = std::get<std::int16_t>(quantity);
    const std::optional<PricedItem> item = priceItem(state_.curSubTotal, chosen.price, taken);
    if (!item) {
        show(view_, kItemAmountTooLarge);
        return;
    }
    state_.curSubTotal = item->subTotal;
    state_.curTotal = item->total;
    lastItem_ = TakenItem{taken, chosen.drink};
    showItem(view_, region_, *item);
}

void Billing::clear() {
    if (!state_.hasOpenOrder()) {
        show(view_, kNoOrderToClear);
        return;
    }
    resetEntryFields(view_);
}

void Billing::closeOpenOrder() {
    // A closing that would be refused is refused before anything is cleared, so that the open
    // order stays as it is, entry fields and totals included.
    if (state_.hasOpenOrder()) {
        const std::variant<BillingState, Message> closing = closeOrder(state_);
        if (const Message* refusal = std::get_if<Message>(&closing)) {
            show(view_, *refusal);
            return;
        }
    }
    clear();
    blankTotals(view_);
    // Worked out from the state as it is now, after the box that clearing may have shown.
    if (!state_.hasOpenOrder()) return;
    const std::variant<BillingState, Message> closing = closeOrder(state_);
    if (const BillingState* closed = std::get_if<BillingState>(&closing)) state_ = *closed;
}

void Billing::summarize() {
    if (state_.intOrderCount <= 0) {
        show(view_, kNoDataToSummarize);
        return;
    }
    if (!state_.curTotal.isZero()) closeOpenOrder();
    view_.showMessage(summaryPrompt(state_, region_), kSummaryTitle, MessageIcon::Information);
}

}  // namespace orvanne::billing
