// SPDX-License-Identifier: MIT
#include "core/currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/currency_printer.h"

namespace orvanne::core {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

Currency units(std::int64_t count) { return Currency::fromTenThousandths(count); }

TEST(CurrencyLiteral, ReadsTheDecimalTextExactly) {
    static_assert(2.25_cur == Currency::fromTenThousandths(22'500));
    static_assert(0.08_cur == Currency::fromTenThousandths(800));
    static_assert(2_cur == Currency::fromTenThousandths(20'000));
    static_assert(2.00_cur == 2_cur);
    static_assert((1.75_cur).tenThousandths() == 17'500);
    static_assert((0.0001_cur).tenThousandths() == 1);
    static_assert(922337203685477.5807_cur == Currency::max());
    static_assert((1'000.5_cur).tenThousandths() == 10'005'000);
    EXPECT_TRUE(Currency().isZero());
}

TEST(CurrencyArithmetic, IntegerMultiplesAndSumsAreExact) {
    EXPECT_EQ((2.25_cur).times(std::int16_t{3}), 6.75_cur);
    EXPECT_EQ((2.00_cur).times(std::int16_t{0}), 0_cur);
    EXPECT_EQ((1.75_cur).times(std::int16_t{-2}), units(-35'000));
    Currency sum;
    for (int i = 0; i < 400; ++i) sum = *sum.plus(0.25_cur);
    EXPECT_EQ(sum, 100_cur);
}

TEST(CurrencyArithmetic, ProductOfTwoAmountsRoundsToTenThousandths) {
    struct Case {
        Currency a, b, expected;
    };
    const Case cases[] = {
        {10.75_cur, 0.08_cur, 0.86_cur},
        {6.75_cur, 0.08_cur, 0.54_cur},
        {units(-67'500), 0.08_cur, units(-5'400)},
        {0.0001_cur, 0.5_cur, 0_cur},               // 0.00005: a half, to the even 0
        {0.0003_cur, 0.5_cur, 0.0002_cur},          // 0.00015: a half, to the even 2
        {0.0001_cur, 0.6_cur, 0.0001_cur},          // past a half
        {units(-3), 0.5_cur, units(-2)},            // -0.00015 to the even -2
        {Currency::max(), 1_cur, Currency::max()},  // 126-bit intermediate, no overflow
        {Currency::min(), 1_cur, Currency::min()},
        {Currency::max(), 0.0001_cur, units(kMax / 10'000 + 1)},  // ...477.5807 rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.tenThousandths() << " x " << c.b.tenThousandths());
        EXPECT_EQ(c.a.times(c.b), c.expected);
    }
}

TEST(CurrencyArithmetic, OverflowIsReportedNeverWrapped) {
    EXPECT_FALSE(Currency::max().plus(0.0001_cur));
    EXPECT_FALSE(Currency::min().plus(units(-1)));
    EXPECT_EQ(Currency::max().plus(units(-1)), units(kMax - 1));
    EXPECT_FALSE(Currency::max().times(std::int16_t{2}));
    EXPECT_FALSE(Currency::min().times(std::int16_t{-1}));
    EXPECT_EQ(Currency::min().times(std::int16_t{1}), Currency::min());
    EXPECT_FALSE(Currency::max().times(2_cur));
    EXPECT_FALSE(Currency::min().times(units(-10'000)));  // -min is one past max
}

TEST(CurrencyConversion, ToDoubleDividesByTenThousand) {
    EXPECT_EQ((6.75_cur).toDouble(), 6.75);
    EXPECT_EQ(units(-33'333).toDouble(), -3.3333);
}

TEST(CurrencyConversion, FromDoubleRoundsHalvesToEven) {
    struct Case {
        double x;
        std::int64_t expected;
    };
    const Case cases[] = {
        {11.88 / 3, 39'600},
        {10.0 / 3, 33'333},
        {9.72 / 2, 48'600},
        {14.85 / 7, 21'214},
        // Odd multiples of 1/32 are the doubles that scale to an exact half: 312.5 and 937.5.
        {0.03125, 312},
        {0.09375, 938},
        {-0.09375, -938},
        {-2.5, -25'000},
        // The doubles nearest these decimals lie just above or just below the half they were
        // typed as: the double's own value decides.
        {0.00005, 1},
        {0.00025, 3},
        {0.00035, 3},
        {-0.00025, -3},
        {0.00045, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Currency::fromDouble(c.x), units(c.expected));
    }
}

TEST(CurrencyConversion, FromDoubleReportsWhatLeavesTheRange) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(Currency::fromDouble(inf));
    EXPECT_FALSE(Currency::fromDouble(-inf));
    EXPECT_FALSE(Currency::fromDouble(std::nan("")));
    // The double nearest each end of the range is 922337203685477.625, just outside it.
    EXPECT_FALSE(Currency::fromDouble(922337203685477.5807));
    EXPECT_FALSE(Currency::fromDouble(-922337203685477.5808));
    EXPECT_FALSE(Currency::fromDouble(-1e15));
    EXPECT_TRUE(Currency::fromDouble(922337203685477.0));
}

}  // namespace
}  // namespace orvanne::core
