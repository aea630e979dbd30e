// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "clerk.h"
#include "core/currency.h"
#include "expected_log.h"
#include "order_model.h"
#include "printers.h"

namespace orvanne::billing {
namespace {

using core::Currency;
using core::operator""_cur;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr std::int16_t kMostOrders = std::numeric_limits<std::int16_t>::max();

const std::string kNoOrderToClear = warningLog(expected::kNoOrderToClear);
const Captions kBlankCaptions{};

TEST(NewOrder, ClearsTheEntryFieldsThenBlanksTheTotalsAndClosesTheOrder) {
    Clerk clerk;
    clerk.pricedOneAndEnteredTheNext("2");

    clerk.billing.newOrder();

    EXPECT_THAT(clerk.view.actions(),
                ElementsAreArray(logOf({kEntryFieldsResetLog, kTotalsBlankedLog})));
    const Currency closed = model::amount(model::totalOf(2 * model::priceOf(Drink::Cappuccino)));
    EXPECT_EQ(clerk.state(), (BillingState{{}, {}, closed, 1}));
    EXPECT_EQ(clerk.view.captions(), kBlankCaptions);
}

TEST(NewOrder, RightAfterStartWarnsBeforeBlankingTheTotals) {
    Clerk clerk;
    clerk.billing.newOrder();
    EXPECT_THAT(clerk.view.actions(),
                ElementsAreArray(logOf({{kNoOrderToClear}, kTotalsBlankedLog})));
    EXPECT_EQ(clerk.state(), BillingState{});
}

TEST(NewOrder, PressedTwiceCountsOnce) {
    Clerk clerk;
    clerk.calculate(Drink::Espresso, "3");
    clerk.billing.newOrder();
    clerk.view.clearLog();

    clerk.billing.newOrder();

    EXPECT_THAT(clerk.view.actions(),
                ElementsAreArray(logOf({{kNoOrderToClear}, kTotalsBlankedLog})));
    const Currency closed = model::amount(model::totalOf(3 * model::priceOf(Drink::Espresso)));
    EXPECT_EQ(clerk.state(), (BillingState{{}, {}, closed, 1}));
}

TEST(NewOrder, ANegativeOrderLowersTheSales) {
    Clerk clerk;
    clerk.calculate(Drink::Espresso, "3");
    clerk.billing.newOrder();
    clerk.calculate(Drink::Latte, "-1");
    clerk.billing.newOrder();
    const Currency sales = model::amount(model::totalOf(3 * model::priceOf(Drink::Espresso)) +
                                         model::totalOf(-model::priceOf(Drink::Latte)));
    EXPECT_EQ(clerk.state(), (BillingState{{}, {}, sales, 2}));
}

TEST(NewOrder, AnOrderBackAtZeroIsNotCounted) {
    Clerk clerk;
    clerk.calculate(Drink::Latte, "2");
    clerk.calculate(Drink::Latte, "-2");
    clerk.view.clearLog();

    clerk.billing.newOrder();

    EXPECT_THAT(clerk.view.actions(),
                ElementsAreArray(logOf({{kNoOrderToClear}, kTotalsBlankedLog})));
    EXPECT_EQ(clerk.state(), BillingState{});
    // The entry fields keep what they showed.
    EXPECT_EQ(clerk.view.caption(ResultLabel::ItemAmount), "-$3.50");
    EXPECT_EQ(clerk.view.controls().quantity, "-2");
}

// A closing refused: one order of Cappuccino at the given quantity open on top of the given day.
struct RefusedClosingCase {
    std::string name;
    BillingState day;
    std::string quantity;
    std::string message;  // as the recording view logs it

    friend void PrintTo(const RefusedClosingCase& c, std::ostream* os) { *os << c.name; }
};

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
const std::string kCountFull = warningLog(expected::kCountFull);
const std::string kTooLarge = warningLog(expected::kClosingTooLarge);

const RefusedClosingCase kRefusedClosingCases[] = {
    {"OrderCountFull", {{}, {}, 1000.00_cur, kMostOrders}, "1", kCountFull},
    // Sales 2.00 short of either limit; the open order's total is 2.16 or -2.16.
    {"SalesPastTheTop",
     {{}, {}, Currency::fromTenThousandths(kLargest - 20'000), 9},
     "1",
     kTooLarge},
    {"SalesPastTheBottom",
     {{}, {}, Currency::fromTenThousandths(kSmallest + 20'000), 9},
     "-1",
     kTooLarge},
};

class NewOrderRefused : public ::testing::TestWithParam<RefusedClosingCase> {};

TEST_P(NewOrderRefused, WarnsAndLeavesTheOrderOpenWithEverythingOnShow) {
    const RefusedClosingCase& c = GetParam();
    Clerk clerk{core::Region{}, c.day};
    clerk.calculate(Drink::Cappuccino, c.quantity);
    clerk.view.choose(Drink::Latte);
    clerk.view.type("2");
    clerk.view.clearLog();
    const Controls controlsBefore = clerk.view.controls();
    const BillingState stateBefore = clerk.state();

    clerk.billing.newOrder();

    EXPECT_THAT(clerk.view.actions(), ElementsAre(c.message));
    EXPECT_EQ(clerk.view.controls(), controlsBefore);
    EXPECT_EQ(clerk.state(), stateBefore);
}

INSTANTIATE_TEST_SUITE_P(Limits, NewOrderRefused, ::testing::ValuesIn(kRefusedClosingCases),
                         [](const auto& info) { return info.param.name; });

TEST(NewOrder, AtTheLimitsWithoutAnOpenOrderOnlyWarnsAsUsual) {
    const BillingState day{{}, {}, Currency::fromTenThousandths(kLargest), kMostOrders};
    Clerk clerk{core::Region{}, day};
    clerk.billing.newOrder();
    EXPECT_THAT(clerk.view.actions(),
                ElementsAreArray(logOf({{kNoOrderToClear}, kTotalsBlankedLog})));
    EXPECT_EQ(clerk.state(), day);
}

TEST(NewOrder, ClosesAtMost32767OrdersInARun) {
    constexpr model::Int128 kCappuccino = model::priceOf(Drink::Cappuccino);
    const Currency daysSales = model::amount(kMostOrders * model::totalOf(kCappuccino));
    Clerk clerk;
    for (int order = 0; order < kMostOrders; ++order) {
        clerk.calculate(Drink::Cappuccino, "1");
        clerk.billing.newOrder();
        clerk.view.clearLog();
    }
    ASSERT_EQ(clerk.state(), (BillingState{{}, {}, daysSales, kMostOrders}));

    clerk.calculate(Drink::Cappuccino, "1");
    clerk.view.clearLog();
    clerk.billing.newOrder();

    EXPECT_THAT(clerk.view.actions(), ElementsAre(kCountFull));
    EXPECT_EQ(clerk.state(),
              (BillingState{model::amount(kCappuccino), model::amount(model::totalOf(kCappuccino)),
                            daysSales, kMostOrders}));
}

}  // namespace
}  // namespace orvanne::billing
