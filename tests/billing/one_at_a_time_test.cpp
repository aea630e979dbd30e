// SPDX-License-Identifier: MIT
// One operation at a time: an operation started from within the message box of another (a
// key that reached the window while the box was open) does nothing, and the one whose box it
// was ends exactly as it would have alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "clerk.h"
#include "core/amount_text.h"
#include "core/currency.h"
#include "order_model.h"
#include "printers.h"

namespace orvanne::billing {
namespace {

using Operation = bool (Billing::*)();

struct NamedOperation {
    const char* name;
    Operation run;
};

const std::vector<NamedOperation> kOperations{
    {"CalculateSelection", &Billing::calculateSelection},
    {"ClearForNextItem", &Billing::clearForNextItem},
    {"NewOrder", &Billing::newOrder},
    {"Summary", &Billing::summary},
};

// A situation in which one operation shows a message box.
struct BoxCase {
    std::string name;
    std::function<void(Clerk&)> setUp;
    Operation showsBox;
    BillingState stateAfter;  // with or without the attempt from within the box
};

struct ReentryCase {
    BoxCase outer;
    NamedOperation inner;

    friend void PrintTo(const ReentryCase& c, std::ostream* os) {
        *os << c.outer.name << " then " << c.inner.name;
    }
};

constexpr model::Int128 kThreeEspresso = 3 * model::priceOf(Drink::Espresso);
constexpr model::Int128 kTwoCappuccino = 2 * model::priceOf(Drink::Cappuccino);
constexpr model::Int128 kOneCappuccino = model::priceOf(Drink::Cappuccino);

// Quantity 2 typed with Cappuccino selected, as the clerk leaves it before pressing a key.
void twoCappuccinoTyped(Clerk& clerk) {
    clerk.view.choose(Drink::Cappuccino);
    clerk.view.type("2");
}

const std::vector<BoxCase> kBoxCases{
    {"CalculateSelectionRefusesTheQuantity",
     [](Clerk& clerk) {
         clerk.calculate(Drink::Espresso, "3");
         clerk.view.type("abc");
     },
     &Billing::calculateSelection,
     BillingState{
         model::amount(kThreeEspresso), model::amount(model::totalOf(kThreeEspresso)), {}, 0}},
    {"ClearForNextItemWithNoOrder", twoCappuccinoTyped, &Billing::clearForNextItem, BillingState{}},
    // New Order copied the state before its box and wrote it back afterwards, dropping an item
    // priced meanwhile from the day's sales.
    {"NewOrderWithNoOrder", twoCappuccinoTyped, &Billing::newOrder, BillingState{}},
    {"SummaryWithNoOrderClosed", twoCappuccinoTyped, &Billing::summary, BillingState{}},
    {"SummaryClosingTheOpenOrder",
     [](Clerk& clerk) {
         clerk.calculate(Drink::Espresso, "3");
         clerk.billing.newOrder();
         clerk.calculate(Drink::Cappuccino, "1");
         twoCappuccinoTyped(clerk);
     },
     // Two orders closed: the Espresso, then the Cappuccino.
     &Billing::summary,
     BillingState{{},
                  {},
                  model::amount(model::totalOf(kThreeEspresso) + model::totalOf(kOneCappuccino)),
                  2}},
};

std::vector<ReentryCase> reentryCases() {
    std::vector<ReentryCase> cases;
    for (const BoxCase& outer : kBoxCases) {
        for (const NamedOperation& inner : kOperations) cases.push_back({outer, inner});
    }
    return cases;
}

class Reentry : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(Reentry, DoesNothingAndLeavesTheRunningOperationAsItWouldBeAlone) {
    const ReentryCase& c = GetParam();
    Clerk alone;
    c.outer.setUp(alone);
    alone.view.clearLog();
    ASSERT_TRUE((alone.billing.*c.outer.showsBox)());

    Clerk interrupted;
    c.outer.setUp(interrupted);
    interrupted.view.clearLog();
    bool innerRan = true;
    interrupted.view.whileNextMessageShows(
        [&] { innerRan = (interrupted.billing.*c.inner.run)(); });
    ASSERT_TRUE((interrupted.billing.*c.outer.showsBox)());

    EXPECT_FALSE(innerRan);
    EXPECT_EQ(interrupted.view.calls(), alone.view.calls());
    EXPECT_EQ(interrupted.view.controls(), alone.view.controls());
    EXPECT_EQ(interrupted.state(), c.outer.stateAfter);
    EXPECT_EQ(alone.state(), c.outer.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Reentry, ::testing::ValuesIn(reentryCases()),
                         [](const ::testing::TestParamInfo<ReentryCase>& info) {
                             return info.param.outer.name + "Then" + info.param.inner.name;
                         });

TEST(OneOperationAtATime, OperationsRunAgainOnceTheBoxHasClosed) {
    Clerk clerk;
    twoCappuccinoTyped(clerk);
    ASSERT_TRUE(clerk.billing.newOrder());  // warns: no order to clear

    EXPECT_TRUE(clerk.billing.calculateSelection());
    EXPECT_EQ(clerk.view.caption(ResultLabel::ItemAmount),
              core::currencyText(model::amount(kTwoCappuccino), core::Region{}));
    EXPECT_TRUE(clerk.billing.newOrder());
    EXPECT_EQ(clerk.state(),
              (BillingState{{}, {}, model::amount(model::totalOf(kTwoCappuccino)), 1}));
}

}  // namespace
}  // namespace orvanne::billing
