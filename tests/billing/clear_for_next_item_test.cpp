// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "clerk.h"
#include "core/amount_text.h"
#include "core/region.h"
#include "expected_log.h"
#include "order_model.h"
#include "printers.h"

namespace orvanne::billing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(ClearForNextItem, ResetsTheEntryFieldsInOrderAndKeepsTheTotalsOnShow) {
    Clerk clerk;
    clerk.pricedOneAndEnteredTheNext("2");
    const BillingState stateBefore = clerk.state();

    clerk.billing.clearForNextItem();

    EXPECT_THAT(clerk.view.actions(), ElementsAreArray(kEntryFieldsResetLog));
    const model::Int128 subTotal = 2 * model::priceOf(Drink::Cappuccino);
    const core::Region region;
    EXPECT_EQ(clerk.view.captions(),
              (Captions{"", core::currencyText(model::amount(subTotal), region),
                        core::numberText(model::amount(model::taxOn(subTotal)), region),
                        core::currencyText(model::amount(model::totalOf(subTotal)), region)}));
    EXPECT_EQ(clerk.state(), stateBefore);
}

// Situations with no open order, each reached through the operations.
struct NoOrderCase {
    std::string name;
    std::function<void(Clerk&)> reach;

    friend void PrintTo(const NoOrderCase& c, std::ostream* os) { *os << c.name; }
};

const NoOrderCase kNoOrderCases[] = {
    {"RightAfterStart", [](Clerk&) {}},
    // The item amount and the quantity keep what they show.
    {"SubTotalBackToZero",
     [](Clerk& clerk) {
         clerk.calculate(Drink::Latte, "2");
         clerk.calculate(Drink::Latte, "-2");
     }},
    {"AfterAClosedOrder",
     [](Clerk& clerk) {
         clerk.calculate(Drink::Espresso, "3");
         clerk.billing.newOrder();
         clerk.view.choose(Drink::Latte);
         clerk.view.type("4");
     }},
};

class ClearForNextItemWithoutAnOrder : public ::testing::TestWithParam<NoOrderCase> {};

TEST_P(ClearForNextItemWithoutAnOrder, WarnsAndChangesNothing) {
    Clerk clerk;
    GetParam().reach(clerk);
    clerk.view.clearLog();
    const Controls controlsBefore = clerk.view.controls();
    const BillingState stateBefore = clerk.state();

    clerk.billing.clearForNextItem();

    EXPECT_THAT(clerk.view.actions(), ElementsAre(warningLog(expected::kNoOrderToClear)));
    EXPECT_EQ(clerk.view.controls(), controlsBefore);
    EXPECT_EQ(clerk.state(), stateBefore);
}

INSTANTIATE_TEST_SUITE_P(Situations, ClearForNextItemWithoutAnOrder,
                         ::testing::ValuesIn(kNoOrderCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvanne::billing
