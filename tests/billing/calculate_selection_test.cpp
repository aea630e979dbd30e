// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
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
using ::testing::StartsWith;

// Items calculated in turn from the start; the captions and totals after the last one.
struct ItemCase {
    std::string name;
    std::vector<Item> items;
    Captions captions;
    Currency subTotal;
    Currency total;

    friend void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }
};

const ItemCase kItemCases[] = {
    {"TwoCappuccinos",
     {{Drink::Cappuccino, "2"}},
     {"$4.00", "$4.00", "0.32", "$4.32"},
     4.00_cur,
     4.32_cur},
    // Every run adds its item: the same inputs twice make two items.
    {"SameAgainAddsAgain",
     {{Drink::Cappuccino, "2"}, {Drink::Cappuccino, "2"}},
     {"$4.00", "$8.00", "0.64", "$8.64"},
     8.00_cur,
     8.64_cur},
    {"NegativeLatte",
     {{Drink::Cappuccino, "2"}, {Drink::Cappuccino, "2"}, {Drink::Latte, "-1"}},
     {"-$1.75", "$6.25", "0.50", "$6.75"},
     6.25_cur,
     6.75_cur},
    {"ThreeEspresso",
     {{Drink::Espresso, "3"}},
     {"$6.75", "$6.75", "0.54", "$7.29"},
     6.75_cur,
     7.29_cur},
    {"IcedCappuccino",
     {{Drink::IcedCappuccino, "1"}},
     {"$2.50", "$2.50", "0.20", "$2.70"},
     2.50_cur,
     2.70_cur},
    {"IcedLatte",
     {{Drink::IcedLatte, "1"}},
     {"$2.50", "$2.50", "0.20", "$2.70"},
     2.50_cur,
     2.70_cur},
    {"NoOptionSelectedPricesZero",
     {{std::nullopt, "3"}},
     {"$0.00", "$0.00", "0.00", "$0.00"},
     0.00_cur,
     0.00_cur},
    // A zero item rewrites every caption and leaves the order as it was.
    {"QuantityZero",
     {{Drink::Cappuccino, "2"}, {Drink::Espresso, "0"}},
     {"$0.00", "$4.00", "0.32", "$4.32"},
     4.00_cur,
     4.32_cur},
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    {"TwoAndAHalfGivesTwo",
     {{Drink::Cappuccino, "2.5"}},
     {"$4.00", "$4.00", "0.32", "$4.32"},
     4.00_cur,
     4.32_cur},
    {"ThreeAndAHalfGivesFour",
     {{Drink::Cappuccino, "3.5"}},
     {"$8.00", "$8.00", "0.64", "$8.64"},
     8.00_cur,
     8.64_cur},
    {"BlanksAroundTheNumber",
     {{Drink::Espresso, "  3 "}},
     {"$6.75", "$6.75", "0.54", "$7.29"},
     6.75_cur,
     7.29_cur},
    // The region's grouping comma is skipped: a thousand cups.
    {"GroupedThousandReadsAThousand",
     {{Drink::Cappuccino, "1,000"}},
     {"$2,000.00", "$2,000.00", "160.00", "$2,160.00"},
     2'000.00_cur,
     2'160.00_cur},
    {"TwoPointSixGivesThree",
     {{Drink::Cappuccino, "2.6"}},
     {"$6.00", "$6.00", "0.48", "$6.48"},
     6.00_cur,
     6.48_cur},
    {"Exponent",
     {{Drink::Latte, "1e2"}},
     {"$175.00", "$175.00", "14.00", "$189.00"},
     175.00_cur,
     189.00_cur},
    // The subtotal back at exactly zero: the captions show zero amounts, no order is open.
    {"BackToExactlyZero",
     {{Drink::Latte, "2"}, {Drink::Latte, "-2"}},
     {"-$3.50", "$0.00", "0.00", "$0.00"},
     0.00_cur,
     0.00_cur},
    {"LargestQuantity",
     {{Drink::IcedLatte, "32767"}},
     {"$81,917.50", "$81,917.50", "6,553.40", "$88,470.90"},
     81'917.50_cur,
     88'470.90_cur},
    // -32768.5 rounds to the even -32768, which still fits.
    {"SmallestQuantity",
     {{Drink::Cappuccino, "-32768.5"}},
     {"-$65,536.00", "-$65,536.00", "-5,242.88", "-$70,778.88"},
     Currency::fromTenThousandths(-655'360'000),
     Currency::fromTenThousandths(-707'788'800)},
};

class CalculateSelectionItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(CalculateSelectionItems, ShowsTheLastItemAndTheOrderTotals) {
    const ItemCase& c = GetParam();
    Clerk clerk;
    clerk.calculateEach(c.items);

    EXPECT_EQ(clerk.view.captions(), c.captions);
    EXPECT_EQ(clerk.state(), (BillingState{c.subTotal, c.total, {}, 0}));
    EXPECT_EQ(clerk.state().hasOpenOrder(), !c.subTotal.isZero());
    // The choice and the quantity text stay as the clerk left them.
    EXPECT_EQ(clerk.view.controls().quantity, c.items.back().quantity);
}

INSTANTIATE_TEST_SUITE_P(SeedPrices, CalculateSelectionItems, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return info.param.name; });

TEST(CalculateSelection, ReadsThePricesInOrderThenWritesTheCaptionsInOrder) {
    Clerk clerk;
    clerk.calculate(Drink::Espresso, "3");
    EXPECT_THAT(clerk.view.calls(),
                ElementsAre("read selected Cappuccino", "read selected Espresso", "read quantity",
                            StartsWith("caption ItemAmount "), StartsWith("caption SubTotal "),
                            StartsWith("caption Tax "), StartsWith("caption Total ")));
}

TEST(CalculateSelection, ReadsBothIcedOptionsEvenWhenTheFirstIsSelected) {
    Clerk clerk;
    clerk.calculate(Drink::IcedCappuccino, "1");
    EXPECT_THAT(
        clerk.view.calls(),
        ElementsAre("read selected Cappuccino", "read selected Espresso", "read selected Latte",
                    "read selected IcedCappuccino", "read selected IcedLatte", "read quantity",
                    StartsWith("caption ItemAmount "), StartsWith("caption SubTotal "),
                    StartsWith("caption Tax "), StartsWith("caption Total ")));
}

// What the last run took: the quantity as read and rounded, and the drink that gave the price.
struct TakenCase {
    std::string name;
    Item item;
    std::optional<TakenItem> taken;

    friend void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }
};

const TakenCase kTakenCases[] = {
    {"ThreeEspresso", {Drink::Espresso, "3"}, TakenItem{3, Drink::Espresso}},
    {"HalfToTheEven", {Drink::Latte, "2.5"}, TakenItem{2, Drink::Latte}},
    {"Negative", {Drink::IcedLatte, "-1"}, TakenItem{-1, Drink::IcedLatte}},
    {"NoOptionSelected", {std::nullopt, "3"}, TakenItem{3, std::nullopt}},
    // A refused run took nothing, even after one that took an item.
    {"NotNumeric", {Drink::Cappuccino, "abc"}, std::nullopt},
    {"OutOfRange", {Drink::Cappuccino, "40000"}, std::nullopt},
};

class CalculateSelectionTakes : public ::testing::TestWithParam<TakenCase> {};

TEST_P(CalculateSelectionTakes, TellsWhatTheLastRunTook) {
    const TakenCase& c = GetParam();
    Clerk clerk;
    clerk.calculate(Drink::IcedCappuccino, "7");
    clerk.calculate(c.item.drink, c.item.quantity);
    EXPECT_EQ(clerk.billing.lastItem(), c.taken);
}

INSTANTIATE_TEST_SUITE_P(Items, CalculateSelectionTakes, ::testing::ValuesIn(kTakenCases),
                         [](const auto& info) { return info.param.name; });

// A quantity text refused on top of an open order: the warning, then the focus goes back to the
// quantity box, and nothing else changes.
struct RefusedQuantityCase {
    std::string name;
    std::string quantity;
    std::string message;  // as the recording view logs it

    friend void PrintTo(const RefusedQuantityCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kNotNumeric = warningLog(expected::kNotNumeric);
const std::string kOutOfRange = warningLog(expected::kOutOfRange);

const RefusedQuantityCase kRefusedQuantityCases[] = {
    {"Empty", "", kNotNumeric},
    {"OnlyBlanks", "   ", kNotNumeric},
    {"Letters", "abc", kNotNumeric},
    {"NumberThenWord", "3 cups", kNotNumeric},
    // Readable as a hexadecimal number, but not a number in the region's format.
    {"HexadecimalPrefix", "&H10", kNotNumeric},
    {"FortyThousand", "40000", kOutOfRange},
    {"JustAboveTheRange", "32768", kOutOfRange},
    {"JustBelowTheRange", "-32769", kOutOfRange},
    // 32767.5 rounds to the even 32768.
    {"HalfAboveTheTop", "32767.5", kOutOfRange},
    {"OneBillion", "1e9", kOutOfRange},
    {"BeyondADouble", "1e999", kOutOfRange},
    {"BeyondADoubleNegative", "-1e999", kOutOfRange},
};

class CalculateSelectionRefusesQuantity : public ::testing::TestWithParam<RefusedQuantityCase> {};

TEST_P(CalculateSelectionRefusesQuantity, WarnsThenFocusesTheQuantityAndChangesNothing) {
    const RefusedQuantityCase& c = GetParam();
    Clerk clerk;
    clerk.pricedOneAndEnteredTheNext(c.quantity);
    const Controls controlsBefore = clerk.view.controls();
    const BillingState stateBefore = clerk.state();

    clerk.billing.calculateSelection();

    EXPECT_THAT(clerk.view.actions(), ElementsAre(c.message, "focus quantity"));
    EXPECT_EQ(clerk.view.controls(), controlsBefore);
    EXPECT_EQ(clerk.state(), stateBefore);
}

INSTANTIATE_TEST_SUITE_P(Quantities, CalculateSelectionRefusesQuantity,
                         ::testing::ValuesIn(kRefusedQuantityCases),
                         [](const auto& info) { return info.param.name; });

// The largest and the smallest subtotal whose total still fits: multiples of 0.25 whose total
// lies just inside the range. No item can push the subtotal itself out of range from a state the
// operations reach, since the total would leave it first.
using model::kTopSubTotal;

// An open order of that subtotal, with its total.
BillingState openOrderOf(model::Int128 subTotal) {
    return {model::amount(subTotal), model::amount(model::totalOf(subTotal)), {}, 0};
}

// Less than the largest item, 32767 of the dearest drink, adds.
constexpr model::Int128 kBelowTheTop = 500'000'000;
static_assert(kBelowTheTop < model::priceOf(Drink::IcedLatte) * 32'767);

struct TooLargeCase {
    std::string name;
    BillingState initial;
    Item item;

    friend void PrintTo(const TooLargeCase& c, std::ostream* os) { *os << c.name; }
};

const TooLargeCase kTooLargeCases[] = {
    {"TotalPastTheTop", openOrderOf(kTopSubTotal), {Drink::Cappuccino, "1"}},
    {"TotalPastTheBottom", openOrderOf(-kTopSubTotal), {Drink::Cappuccino, "-1"}},
    {"LargeItemFromBelowTheTop",
     openOrderOf(kTopSubTotal - kBelowTheTop),
     {Drink::IcedLatte, "32767"}},
};

class CalculateSelectionRefusesAmount : public ::testing::TestWithParam<TooLargeCase> {};

TEST_P(CalculateSelectionRefusesAmount, WarnsAndChangesNothing) {
    const TooLargeCase& c = GetParam();
    Clerk clerk{core::Region{}, c.initial};
    clerk.view.choose(c.item.drink);
    clerk.view.type(c.item.quantity);
    const Controls controlsBefore = clerk.view.controls();

    clerk.billing.calculateSelection();

    EXPECT_THAT(clerk.view.actions(), ElementsAre(warningLog(expected::kItemTooLarge)));
    EXPECT_EQ(clerk.view.controls(), controlsBefore);
    EXPECT_EQ(clerk.state(), c.initial);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CalculateSelectionRefusesAmount,
                         ::testing::ValuesIn(kTooLargeCases),
                         [](const auto& info) { return info.param.name; });

TEST(CalculateSelection, ReachesTheLargestTotalThatFits) {
    const model::Int128 price = model::priceOf(Drink::Cappuccino);
    Clerk clerk{core::Region{}, openOrderOf(kTopSubTotal - price)};
    clerk.calculate(Drink::Cappuccino, "1");
    EXPECT_EQ(clerk.state(), openOrderOf(kTopSubTotal));
    const core::Region region;
    EXPECT_EQ(clerk.view.captions(),
              (Captions{core::currencyText(model::amount(price), region),
                        core::currencyText(model::amount(kTopSubTotal), region),
                        core::numberText(model::amount(model::taxOn(kTopSubTotal)), region),
                        core::currencyText(model::amount(model::totalOf(kTopSubTotal)), region)}));
}

}  // namespace
}  // namespace orvanne::billing
