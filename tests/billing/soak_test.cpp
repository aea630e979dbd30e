// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "billing/prices.h"
#include "clerk.h"
#include "core/currency.h"
#include "order_model.h"
#include "support/currency_printer.h"
#include "support/expected_texts.h"

// A long random walk through the four operations, checked at every step against a model of the
// billing rules kept here in 128-bit integers, apart from the code under test.
namespace orvanne::billing {
namespace {

using core::Currency;

using model::Int128;
using model::kLargest;
using model::kSmallest;
using model::priceOf;
using model::totalOf;

constexpr int kDays = 100;
constexpr int kStepsPerDay = 10'000;
constexpr std::uint64_t kSeed = 20'240'611;

constexpr int kMostOrders = std::numeric_limits<std::int16_t>::max();

bool fits(Int128 amount) { return amount >= kSmallest && amount <= kLargest; }

struct ExpectedMessage {
    std::string_view title;
    std::string prompt;  // for the summary's report, the part before the average

    bool operator==(const ExpectedMessage&) const = default;
};

namespace expected = orvanne::testing::expected;

ExpectedMessage expecting(const expected::Message& message) {
    return {message.title, std::string{message.prompt}};
}

const ExpectedMessage kNotNumeric = expecting(expected::kNotNumeric);
const ExpectedMessage kOutOfRange = expecting(expected::kOutOfRange);
const ExpectedMessage kItemTooLarge = expecting(expected::kItemTooLarge);
const ExpectedMessage kNoOrderToClear = expecting(expected::kNoOrderToClear);
const ExpectedMessage kClosingTooLarge = expecting(expected::kClosingTooLarge);
const ExpectedMessage kCountFull = expecting(expected::kCountFull);
const ExpectedMessage kNoData = expecting(expected::kNoData);

ExpectedMessage summaryBeforeItsAverage(int orders) {
    return {expected::kSummaryTitle, expected::summaryPrompt(std::to_string(orders), "")};
}

// Every warning, in the order in which the walk counts how often it came.
const std::array kWarnings{kNotNumeric,      kOutOfRange, kItemTooLarge, kNoOrderToClear,
                           kClosingTooLarge, kCountFull,  kNoData};

// A quantity text and what it gives: the quantity, or its refusal.
struct QuantityText {
    std::string text;
    int quantity = 0;
    const ExpectedMessage* refusal = nullptr;
};

const std::vector<QuantityText> kFixedTexts = {
    {"2.5", 2},
    {"3.5", 4},
    {" 7 ", 7},
    {"1e2", 100},
    {"1,000", 1000},
    {"2.6", 3},
    {"1,000,000", 0, &kOutOfRange},
    {"-0.4", 0},
    {"32767", 32767},
    {"-32768", -32768},
    {"-32768.5", -32768},
    {"", 0, &kNotNumeric},
    {"abc", 0, &kNotNumeric},
    {"3 cups", 0, &kNotNumeric},
    {"&H10", 0, &kNotNumeric},
    {"  ", 0, &kNotNumeric},
    {"--3", 0, &kNotNumeric},
    {"40000", 0, &kOutOfRange},
    {"-40000", 0, &kOutOfRange},
    {"32768", 0, &kOutOfRange},
    {"32767.5", 0, &kOutOfRange},
    {"-32769", 0, &kOutOfRange},
    {"1e9", 0, &kOutOfRange},
    {"1e999", 0, &kOutOfRange},
    {"-1e999", 0, &kOutOfRange},
};

// The billing state as the rules make it, in wide integers.
struct Model {
    Int128 subTotal = 0;
    Int128 total = 0;
    Int128 grandTotal = 0;
    int orderCount = 0;

    static Model of(const BillingState& state) {
        return {state.curSubTotal.tenThousandths(), state.curTotal.tenThousandths(),
                state.curGrandTotal.tenThousandths(), state.intOrderCount};
    }
    bool operator==(const Model&) const = default;
};

std::string text(Int128 tenThousandths) {
    return ::testing::PrintToString(model::amount(tenThousandths));
}

// Each field in which the state differs from the model, with both values; empty where none does.
std::string fieldsApart(const Model& state, const Model& model) {
    std::string fault;
    const auto compare = [&fault](std::string_view field, Int128 shown, Int128 modelled,
                                  auto print) {
        if (shown == modelled) return;
        fault += fault.empty() ? "" : "; ";
        fault += std::string{field} + " is " + print(shown) + ", the model has " + print(modelled);
    };
    compare("curSubTotal", state.subTotal, model.subTotal, text);
    compare("curTotal", state.total, model.total, text);
    compare("curGrandTotal", state.grandTotal, model.grandTotal, text);
    compare("intOrderCount", state.orderCount, model.orderCount,
            [](Int128 count) { return std::to_string(static_cast<int>(count)); });
    return fault;
}

// What one step should show, and whether it should leave the state and the controls as they
// were (as every refused operation must).
struct Expected {
    std::vector<ExpectedMessage> messages;
    bool changesNothing = false;
};

Expected refusal(const ExpectedMessage& message) { return {{message}, true}; }

// An open order of the given subtotal with its total.
BillingState openOrder(Int128 subTotal, int orderCount) {
    return {model::amount(subTotal),
            model::amount(totalOf(subTotal)),
            {},
            static_cast<std::int16_t>(orderCount)};
}

// 405.00 short of the largest subtotal whose total fits: a few hundred items reach the limit.
constexpr Int128 kNearTopSubTotal = model::kTopSubTotal - 4'050'000;

// Where each day starts: at zero and close to each limit, so that every refusal is reached.
const std::vector<BillingState> kStarts = {
    {},
    {{}, {}, Currency::fromTenThousandths(700'000'000), kMostOrders - 60},
    {{}, {}, Currency::fromTenThousandths(std::numeric_limits<std::int64_t>::max() - 5'000'000), 5},
    {{}, {}, Currency::fromTenThousandths(std::numeric_limits<std::int64_t>::min() + 5'000'000), 5},
    openOrder(kNearTopSubTotal, 0),
    openOrder(-kNearTopSubTotal, 0),
    // No closing can end these orders, so the subtotal keeps meeting the limit.
    openOrder(kNearTopSubTotal, kMostOrders),
    openOrder(-kNearTopSubTotal, kMostOrders),
};

// How often each warning came, by kWarnings, and how often the summary reported.
struct Tally {
    std::array<int, kWarnings.size()> warnings{};
    int reports = 0;
};

class Walk {
public:
    Walk(const BillingState& start, std::mt19937_64& random, Tally& tally)
        : clerk_(core::Region{}, start), model_(Model::of(start)), random_(random), tally_(tally) {}

    // Runs one random operation and checks it; a failure says what was done and what went wrong.
    ::testing::AssertionResult step() {
        const Expected expected = runRandomOperation();
        count(clerk_.view.messages());
        if (const std::string fault = check(expected); !fault.empty()) {
            return ::testing::AssertionFailure() << operation_ << ", quantity box \""
                                                 << controlsBefore_.quantity << "\": " << fault;
        }
        return ::testing::AssertionSuccess();
    }

private:
    // Presses one button, noting first what the window and the state hold.
    // Nothing else runs meanwhile, so the operation must run.
    void press(std::string_view name, bool (Billing::*operation)()) {
        operation_ = name;
        clerk_.view.clearLog();
        controlsBefore_ = clerk_.view.controls();
        stateBefore_ = clerk_.state();
        ASSERT_TRUE((clerk_.billing.*operation)()) << name;
    }

    Expected runRandomOperation() {
        switch (pick(10)) {
            case 0:
                return clear();
            case 1:
            case 2:
                return newOrder();
            case 3:
                return summary();
            default:
                return calculate();
        }
    }

    Expected calculate() {
        // kDrinkCount stands for no option selected.
        const std::size_t drinkIndex = pick(kDrinkCount + 1);
        quantity_ = randomQuantity();
        clerk_.view.choose(drinkIndex < kDrinkCount ? std::optional{static_cast<Drink>(drinkIndex)}
                                                    : std::nullopt);
        clerk_.view.type(quantity_.text);
        press("Calculate Selection", &Billing::calculateSelection);
        if (quantity_.refusal) return refusal(*quantity_.refusal);
        const Int128 price = drinkIndex < kDrinkCount ? priceOf(static_cast<Drink>(drinkIndex))
                                                      : kNoDrinkPrice.tenThousandths();
        const Int128 subTotal = model_.subTotal + price * quantity_.quantity;
        const Int128 total = totalOf(subTotal);
        if (!fits(subTotal) || !fits(total)) return refusal(kItemTooLarge);
        model_.subTotal = subTotal;
        model_.total = total;
        return {};
    }

    Expected clear() {
        press("Clear for Next Item", &Billing::clearForNextItem);
        if (model_.subTotal == 0) return refusal(kNoOrderToClear);
        return {};
    }

    Expected newOrder() {
        press("New Order", &Billing::newOrder);
        return expectClosing();
    }

    Expected expectClosing() {
        if (model_.subTotal == 0) return {{kNoOrderToClear}, false};
        if (model_.orderCount == kMostOrders) return refusal(kCountFull);
        if (!fits(model_.grandTotal + model_.total)) return refusal(kClosingTooLarge);
        model_.grandTotal += model_.total;
        model_.subTotal = model_.total = 0;
        ++model_.orderCount;
        return {};
    }

    Expected summary() {
        press("Summary", &Billing::summary);
        if (model_.orderCount <= 0) return refusal(kNoData);
        // The report itself changes nothing; only the closing of an open order does.
        Expected expected{{}, true};
        if (model_.total != 0) expected = expectClosing();
        expected.messages.push_back(summaryBeforeItsAverage(model_.orderCount));
        return expected;
    }

    std::string check(const Expected& expected) const {
        const BillingState& state = clerk_.state();
        if (const std::string fault = fieldsApart(Model::of(state), model_); !fault.empty()) {
            return fault;
        }
        if (state.curTotal.tenThousandths() != totalOf(state.curSubTotal.tenThousandths())) {
            return "curTotal is not curSubTotal plus its tax";
        }
        if (expected.changesNothing) {
            if (const std::string fault = changed(clerk_.view.controls(), state); !fault.empty()) {
                return "refused, yet changed " + fault;
            }
        }
        if (!messagesAre(expected.messages)) return "unexpected messages: " + shownMessages();
        return {};
    }

    // What differs from before the operation: the controls that changed, then the fields.
    std::string changed(const Controls& controls, const BillingState& state) const {
        std::string fault;
        const auto note = [&fault](bool differs, std::string_view what) {
            if (differs) fault += (fault.empty() ? "" : ", ") + std::string{what};
        };
        note(controls.selected != controlsBefore_.selected, "the selected option");
        note(controls.quantity != controlsBefore_.quantity, "the quantity text");
        note(controls.captions != controlsBefore_.captions, "a result caption");
        const std::string fields = fieldsApart(Model::of(state), Model::of(stateBefore_));
        note(!fields.empty(), fields);
        return fault;
    }

    std::string shownMessages() const {
        std::string shown = "[";
        for (const ShownMessage& message : clerk_.view.messages()) {
            shown += "\"" + message.title + ": " + message.prompt + "\" ";
        }
        return shown + "]";
    }

    bool messagesAre(const std::vector<ExpectedMessage>& expected) const {
        const std::vector<ShownMessage>& shown = clerk_.view.messages();
        if (shown.size() != expected.size()) return false;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool report = shown[i].icon == MessageIcon::Information;
            const bool promptMatches = report ? shown[i].prompt.starts_with(expected[i].prompt)
                                              : shown[i].prompt == expected[i].prompt;
            if (shown[i].title != expected[i].title || !promptMatches) return false;
        }
        return true;
    }

    void count(const std::vector<ShownMessage>& messages) {
        for (const ShownMessage& message : messages) {
            if (message.icon == MessageIcon::Information) ++tally_.reports;
            for (std::size_t i = 0; i < kWarnings.size(); ++i) {
                if (message.title == kWarnings[i].title && message.prompt == kWarnings[i].prompt) {
                    ++tally_.warnings[i];
                }
            }
        }
    }

    QuantityText randomQuantity() {
        // Half of the texts are small whole numbers, the rest the fixed texts above.
        if (pick(2) == 0) {
            const int quantity = static_cast<int>(pick(181)) - 60;
            return {std::to_string(quantity), quantity};
        }
        return kFixedTexts[pick(kFixedTexts.size())];
    }

    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>{0, count - 1}(random_);
    }

    Clerk clerk_;
    Model model_;
    std::mt19937_64& random_;
    Tally& tally_;
    std::string_view operation_;
    QuantityText quantity_;
    Controls controlsBefore_;
    BillingState stateBefore_;
};

TEST(Soak, AMillionRandomOperationsKeepTheBillingRules) {
    std::mt19937_64 random{kSeed};
    Tally tally;
    for (int day = 0; day < kDays; ++day) {
        Walk walk{kStarts[static_cast<std::size_t>(day) % kStarts.size()], random, tally};
        for (int step = 0; step < kStepsPerDay; ++step) {
            ASSERT_TRUE(walk.step()) << "day " << day << ", step " << step;
        }
    }
    // The walk reached every message, each refusal included.
    for (std::size_t i = 0; i < kWarnings.size(); ++i) {
        EXPECT_GT(tally.warnings[i], 0) << kWarnings[i].title << ": " << kWarnings[i].prompt;
    }
    EXPECT_GT(tally.reports, 0);
}

}  // namespace
}  // namespace orvanne::billing
