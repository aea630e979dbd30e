// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "clerk.h"
#include "core/amount_text.h"
#include "core/currency.h"
#include "core/region.h"
#include "expected_log.h"
#include "order_model.h"
#include "printers.h"

namespace orvanne::billing {
namespace {

using core::Currency;
using core::operator""_cur;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string kNoData = warningLog(expected::kNoData);

std::string summaryLog(std::string_view count, std::string_view average) {
    return messageLog(MessageIcon::Information, expected::kSummaryTitle,
                      expected::summaryPrompt(count, average));
}

// Orders closed in turn, one more left open, then Summary.
struct FiguresCase {
    std::string name;
    std::vector<std::vector<Item>> closedOrders;
    std::vector<Item> openOrder;
    std::int16_t orderCount;
    std::string average;

    friend void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<Item> kOneCappuccino{{Drink::Cappuccino, "1"}};  // total 2.16
const std::vector<Item> kOneLatte{{Drink::Latte, "1"}};            // total 1.89

const FiguresCase kFiguresCases[] = {
    {"OneOrder", {{{Drink::Espresso, "3"}, {Drink::Cappuccino, "1"}}}, {}, 1, "$9.45"},
    // 7.29 and 2.43.
    {"TwoOrders", {{{Drink::Espresso, "3"}}, {{Drink::Espresso, "1"}}}, {}, 2, "$4.86"},
    // The open third order of 2.16 is closed first: 11.88 / 3.
    {"ClosesAnOpenThirdOrder",
     {{{Drink::Espresso, "3"}}, {{Drink::Espresso, "1"}}},
     kOneCappuccino,
     3,
     "$3.96"},
    // 14.85 / 7 is held as 2.1214.
    {"SevenOrders",
     {kOneCappuccino, kOneCappuccino, kOneCappuccino, kOneCappuccino, kOneCappuccino,
      kOneCappuccino, kOneLatte},
     {},
     7,
     "$2.12"},
    // 4.05 / 2 is exactly 2.025; the shown half rounds away from zero, on either side.
    {"HalfRoundsUp", {kOneLatte, kOneCappuccino}, {}, 2, "$2.03"},
    {"NegativeHalfRoundsDown",
     {{{Drink::Latte, "-1"}}, {{Drink::Cappuccino, "-1"}}},
     {},
     2,
     "-$2.03"},
    {"OnlyANegativeOrder", {{{Drink::Latte, "-1"}}}, {}, 1, "-$1.89"},
};

class SummaryFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(SummaryFigures, ReportsTheCountAndTheAverageSale) {
    const FiguresCase& c = GetParam();
    Clerk clerk;
    for (const std::vector<Item>& order : c.closedOrders) {
        clerk.calculateEach(order);
        clerk.billing.newOrder();
    }
    clerk.calculateEach(c.openOrder);
    clerk.view.clearLog();

    clerk.billing.summary();

    ASSERT_FALSE(clerk.view.messages().empty());
    EXPECT_EQ(clerk.view.calls().back(), summaryLog(std::to_string(c.orderCount), c.average));
    EXPECT_EQ(clerk.state().intOrderCount, c.orderCount);
    EXPECT_FALSE(clerk.state().hasOpenOrder());
}

INSTANTIATE_TEST_SUITE_P(SeedPrices, SummaryFigures, ::testing::ValuesIn(kFiguresCases),
                         [](const auto& info) { return info.param.name; });

TEST(Summary, PromptIsTwoLinesJoinedByCarriageReturnAndLineFeedAtSeedPrices) {
    Clerk clerk;
    clerk.calculate(Drink::Espresso, "3");
    clerk.billing.newOrder();
    clerk.calculate(Drink::Espresso, "1");
    clerk.billing.newOrder();
    clerk.view.clearLog();

    clerk.billing.summary();

    EXPECT_THAT(
        clerk.view.messages(),
        ElementsAre(ShownMessage{"Number Orders:  2\r\nAverage Sale:  $4.86",
                                 std::string{expected::kSummaryTitle}, MessageIcon::Information}));
}

TEST(Summary, ClosesTheOpenOrderBeforeReportingAtSeedPrices) {
    Clerk clerk;
    clerk.calculate(Drink::Espresso, "3");
    clerk.billing.newOrder();
    clerk.calculate(Drink::Latte, "2");
    clerk.view.clearLog();

    clerk.billing.summary();

    // 7.29 and 3.78 closed: 11.07 / 2 = 5.535, shown as $5.54.
    EXPECT_THAT(clerk.view.actions(),
                ElementsAreArray(
                    logOf({kEntryFieldsResetLog, kTotalsBlankedLog, {summaryLog("2", "$5.54")}})));
    EXPECT_EQ(clerk.state(), (BillingState{{}, {}, 11.07_cur, 2}));
}

TEST(Summary, RunAgainShowsTheSameFiguresAndChangesNothing) {
    Clerk clerk;
    clerk.calculate(Drink::Espresso, "3");
    clerk.billing.newOrder();
    clerk.billing.summary();
    const BillingState stateBefore = clerk.state();
    const Controls controlsBefore = clerk.view.controls();
    clerk.view.clearLog();

    clerk.billing.summary();

    const std::string total = core::currencyText(
        model::amount(model::totalOf(3 * model::priceOf(Drink::Espresso))), core::Region{});
    EXPECT_THAT(clerk.view.actions(), ElementsAre(summaryLog("1", total)));
    EXPECT_EQ(clerk.state(), stateBefore);
    EXPECT_EQ(clerk.view.controls(), controlsBefore);
}

// No order closed yet: refused even with an order open, which stays open and on show.
struct NoDataCase {
    std::string name;
    std::vector<Item> openOrder;

    friend void PrintTo(const NoDataCase& c, std::ostream* os) { *os << c.name; }
};

const NoDataCase kNoDataCases[] = {
    {"RightAfterStart", {}},
    {"OrderOpenButNoneClosed", {{Drink::Espresso, "3"}}},
};

class SummaryRefused : public ::testing::TestWithParam<NoDataCase> {};

TEST_P(SummaryRefused, WarnsAndChangesNothing) {
    Clerk clerk;
    clerk.calculateEach(GetParam().openOrder);
    clerk.view.clearLog();
    const BillingState stateBefore = clerk.state();
    const Controls controlsBefore = clerk.view.controls();

    clerk.billing.summary();

    EXPECT_THAT(clerk.view.actions(), ElementsAre(kNoData));
    EXPECT_EQ(clerk.state(), stateBefore);
    EXPECT_EQ(clerk.view.controls(), controlsBefore);
}

INSTANTIATE_TEST_SUITE_P(Situations, SummaryRefused, ::testing::ValuesIn(kNoDataCases),
                         [](const auto& info) { return info.param.name; });

TEST(Summary, WhenNoMoreOrdersCanBeClosedReportsTheClosedOnes) {
    constexpr std::int16_t kMostOrders = std::numeric_limits<std::int16_t>::max();
    // 32,767 orders of 2.16 each.
    Clerk clerk{core::Region{}, {{}, {}, 70'776.72_cur, kMostOrders}};
    clerk.calculate(Drink::Cappuccino, "1");
    clerk.view.clearLog();
    const BillingState stateBefore = clerk.state();

    clerk.billing.summary();

    EXPECT_THAT(clerk.view.actions(),
                ElementsAre(warningLog(expected::kCountFull), summaryLog("32767", "$2.16")));
    EXPECT_EQ(clerk.state(), stateBefore);
}

// A single order at either limit of the range: the quotient through a double lands on or past
// the limit, and the average shows the limit itself.
struct LimitCase {
    std::string name;
    std::int64_t grandTotal;
    std::string average;

    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

const LimitCase kLimitCases[] = {
    {"Largest", std::numeric_limits<std::int64_t>::max(), "$922,337,203,685,477.58"},
    {"Smallest", std::numeric_limits<std::int64_t>::min(), "-$922,337,203,685,477.58"},
};

class SummaryAtTheLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SummaryAtTheLimits, ShowsTheLimit) {
    const LimitCase& c = GetParam();
    Clerk clerk{core::Region{}, {{}, {}, Currency::fromTenThousandths(c.grandTotal), 1}};
    clerk.billing.summary();
    EXPECT_THAT(clerk.view.actions(), ElementsAre(summaryLog("1", c.average)));
}

INSTANTIATE_TEST_SUITE_P(Limits, SummaryAtTheLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvanne::billing
