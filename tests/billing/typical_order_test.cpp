// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "clerk.h"
#include "core/currency.h"
#include "core/region.h"
#include "expected_log.h"
#include "printers.h"

namespace orvanne::billing {
namespace {

using core::operator""_cur;
using ::testing::ElementsAre;

constexpr Selection kOnlyCappuccino{true, false, false, false, false};

// 3 Espresso, Esc, 1 Cappuccino, New Order, Summary.
TEST(TypicalOrder, FromTheFirstItemToTheSummaryAtSeedPrices) {
    Clerk clerk;
    clerk.calculate(Drink::Espresso, "3");
    EXPECT_EQ(clerk.view.captions(), (Captions{"$6.75", "$6.75", "0.54", "$7.29"}));

    clerk.billing.clearForNextItem();
    EXPECT_EQ(clerk.view.captions(), (Captions{"", "$6.75", "0.54", "$7.29"}));
    EXPECT_EQ(clerk.view.controls().selected, kOnlyCappuccino);
    EXPECT_EQ(clerk.view.controls().quantity, "");

    // Cappuccino is already selected after the clearing; the clerk only types.
    clerk.view.type("1");
    clerk.billing.calculateSelection();
    EXPECT_EQ(clerk.view.captions(), (Captions{"$2.00", "$8.75", "0.70", "$9.45"}));

    clerk.billing.newOrder();
    EXPECT_EQ(clerk.view.captions(), Captions{});
    EXPECT_EQ(clerk.state(), (BillingState{{}, {}, 9.45_cur, 1}));

    clerk.view.clearLog();
    clerk.billing.summary();
    EXPECT_THAT(
        clerk.view.messages(),
        ElementsAre(ShownMessage{expected::summaryPrompt("1", "$9.45"),
                                 std::string{expected::kSummaryTitle}, MessageIcon::Information}));
}

// In a German region the amounts follow its format, and so does the quantity: "1,5" is one and a
// half, which rounds to the even 2.
TEST(TypicalOrder, InAGermanRegionAtSeedPrices) {
    Clerk clerk{core::Region::fromLocale("de_DE.UTF-8")};
    clerk.calculate(Drink::Espresso, "3");
    EXPECT_EQ(clerk.view.captions(), (Captions{"6,75 €", "6,75 €", "0,54", "7,29 €"}));

    clerk.calculate(Drink::Cappuccino, "1,5");
    EXPECT_EQ(clerk.view.captions(), (Captions{"4,00 €", "10,75 €", "0,86", "11,61 €"}));

    clerk.calculate(Drink::Latte, "-1");
    EXPECT_EQ(clerk.view.captions(), (Captions{"-1,75 €", "9,00 €", "0,72", "9,72 €"}));

    clerk.calculate(Drink::IcedLatte, "32767");
    EXPECT_EQ(clerk.view.captions(),
              (Captions{"81.917,50 €", "81.926,50 €", "6.554,12", "88.480,62 €"}));

    clerk.billing.newOrder();
    clerk.view.clearLog();
    clerk.billing.summary();
    EXPECT_THAT(
        clerk.view.messages(),
        ElementsAre(ShownMessage{expected::summaryPrompt("1", "88.480,62 €"),
                                 std::string{expected::kSummaryTitle}, MessageIcon::Information}));
}

}  // namespace
}  // namespace orvanne::billing
