// SPDX-License-Identifier: MIT
#include "core/region.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <latch>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/amount_text.h"

namespace orvanne::core {

void PrintTo(const Grouping& grouping, std::ostream* out) {
    *out << testing::PrintToString(grouping.sizes) << (grouping.repeatLast ? " repeated" : " once");
}

namespace {

TEST(Region, PosixLocalesGiveUnitedStatesConventions) {
    for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Region::fromLocale(name), Region{});
    }
    EXPECT_EQ(currencyText(Currency::fromTenThousandths(-12'345'000), Region{}), "-$1,234.50");
}

TEST(Region, AnUnknownLocaleGivesTheDefaults) {
    EXPECT_EQ(Region::fromLocale("xx_YY.UTF-8"), Region{});
}

// The bytes mean the same whatever the signedness of char: where char is unsigned (arm64,
// ppc64el, s390x), a byte of 127 or above must still end the grouping, not become a group size.
TEST(Region, ReadsGroupingBytesAsSignedNumbers) {
    const struct {
        const char* bytes;
        Grouping grouping;
    } cases[] = {
        {"", {{}, true}},
        {"\3", {{3}, true}},
        {"\3\2", {{3, 2}, true}},
        {"\3\177", {{3}, false}},
        {"\3\200", {{3}, false}},
        {"\3\377", {{3}, false}},
        {"\3\2\376\4", {{3, 2}, false}},
    };
    for (const auto& [bytes, grouping] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
        EXPECT_EQ(Grouping::fromBytes(bytes), grouping);
    }
}

TEST(Region, ReadsEveryMonetaryChoiceOfALocale) {
    const Region region = Region::fromLocale("de_DE.UTF-8");
    EXPECT_EQ(region.number, (DigitFormat{",", ".", {{3, 3}, true}}));
    EXPECT_EQ(region.money, (DigitFormat{",", ".", {{3, 3}, true}}));
    EXPECT_EQ(region.currencySymbol, "€");
    EXPECT_EQ(region.moneyDecimals, 2);
    EXPECT_EQ(region.positive,
              (AmountForm{"", false, SymbolSpacing::SymbolAndNumber, SignPosition::BeforeAll}));
    EXPECT_EQ(region.negative,
              (AmountForm{"-", false, SymbolSpacing::SymbolAndNumber, SignPosition::BeforeAll}));
}

TEST(Region, ConvertsLegacyCharacterSetsToUtf8) {
    // ISO-8859-15 writes the euro sign as the single byte 0xA4 and the no-break space as 0xA0.
    const Region euro = Region::fromLocale("fr_FR@euro");
    EXPECT_EQ(euro.currencySymbol, "\u20ac");
    EXPECT_EQ(euro.money.thousandsSeparator, "\u00a0");
    EXPECT_EQ(euro.number.thousandsSeparator, "\u00a0");
    EXPECT_EQ(currencyText(1234.5_cur, euro), "1\u00a0234,50 \u20ac");
}

TEST(Region, ReadsIndianGroupingAndJapaneseDecimals) {
    EXPECT_EQ(currencyText(12345678_cur, Region::fromLocale("en_IN.UTF-8")), "₹1,23,45,678.00");
    const Region japan = Region::fromLocale("ja_JP.UTF-8");
    EXPECT_EQ(japan.moneyDecimals, 0);
    EXPECT_EQ(currencyText(1.75_cur, japan), "￥2");
}

// Locales whose regions all differ, in UTF-8 and in older character sets, so that a region read
// wrongly, or read from another thread's locale, shows.
const char* const kThreadedLocales[] = {
    "de_DE.UTF-8", "fr_FR@euro", "en_IN.UTF-8", "ja_JP.UTF-8", "ru_RU.koi8r",
    "pl_PL",       "ps_AF",      "de_CH",       "nl_NL@euro",  "C",
};

// Holds each locale, and a converter from its character set to UTF-8, open. The C library loads
// locale data and converter code on first use and unloads them when their last user lets go,
// under locks of its own that ThreadSanitizer cannot see; kept loaded, they stay out of the
// threads' way, and what is watched is the reading itself.
class LocalesKeptLoaded final {
public:
    explicit LocalesKeptLoaded(std::span<const char* const> names) {
        for (const char* name : names) {
            const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
            if (locale == static_cast<locale_t>(nullptr)) continue;
            locales_.push_back(locale);
            const iconv_t converter = iconv_open("UTF-8", nl_langinfo_l(CODESET, locale));
            if (converter != reinterpret_cast<iconv_t>(-1)) converters_.push_back(converter);
        }
    }
    ~LocalesKeptLoaded() {
        for (const iconv_t converter : converters_) iconv_close(converter);
        for (const locale_t locale : locales_) freelocale(locale);
    }
    LocalesKeptLoaded(const LocalesKeptLoaded&) = delete;
    LocalesKeptLoaded& operator=(const LocalesKeptLoaded&) = delete;

private:
    std::vector<locale_t> locales_;
    std::vector<iconv_t> converters_;
};

TEST(Region, ReadsTheSameFromEightThreadsAtOnce) {
    const LocalesKeptLoaded loaded(kThreadedLocales);
    std::vector<Region> alone;
    for (const char* name : kThreadedLocales) alone.push_back(Region::fromLocale(name));
    for (std::size_t i = 0; i < alone.size(); ++i) {
        for (std::size_t j = i + 1; j < alone.size(); ++j) {
            ASSERT_NE(alone[i], alone[j]) << kThreadedLocales[i] << " and " << kThreadedLocales[j];
        }
    }

    constexpr int kThreads = 8;
    constexpr int kReadsPerThread = 300;
    std::atomic<int> mismatches{0};
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            // Each thread walks the locales from its own place, so that different locales are
            // read at the same moment.
            for (int n = 0; n < kReadsPerThread; ++n) {
                const std::size_t i = static_cast<std::size_t>(t + n) % alone.size();
                if (Region::fromLocale(kThreadedLocales[i]) != alone[i]) ++mismatches;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Region, TheUsersOwnCategoriesAreReadEachFromItsLocale) {
    const ScopedEnv all("LC_ALL", nullptr);
    const ScopedEnv lang("LANG", "de_DE.UTF-8");
    const ScopedEnv numeric("LC_NUMERIC", "C");
    const ScopedEnv monetary("LC_MONETARY", "fr_FR@euro");
    const Region region = Region::fromLocale("");
    EXPECT_EQ(region.number, DigitFormat{});
    EXPECT_EQ(region.currencySymbol, "\u20ac");
    EXPECT_EQ(region.money.decimalPoint, ",");
}

}  // namespace
}  // namespace orvanne::core
