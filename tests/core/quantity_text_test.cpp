// SPDX-License-Identifier: MIT
#include "core/quantity_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanne::core {
namespace {

using namespace std::string_view_literals;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// U+202F NARROW NO-BREAK SPACE, the thousands separator of several European locales.
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";
// U+066B ARABIC DECIMAL SEPARATOR and U+066C ARABIC THOUSANDS SEPARATOR.
constexpr std::string_view kArabicDecimal = "\xD9\xAB";
constexpr std::string_view kArabicThousands = "\xD9\xAC";

Region withNumberFormat(std::string_view decimalPoint, std::string_view thousandsSeparator) {
    Region region;
    region.number.decimalPoint = decimalPoint;
    region.number.thousandsSeparator = thousandsSeparator;
    return region;
}

const Region kUnitedStates{};
const Region kGerman = withNumberFormat(",", ".");
const Region kFrenchLike = withNumberFormat(",", kNarrowNoBreakSpace);
const Region kNoGrouping = withNumberFormat(".", "");
const Region kArabicLike = withNumberFormat(kArabicDecimal, kArabicThousands);
const Region kSwissLike = withNumberFormat(".", "'");

std::string concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

std::string repeated(char c, std::size_t count) { return std::string(count, c); }

constexpr std::size_t kMegabyte = 1 << 20;

bool isNumeric(std::string_view text, const Region& region) {
    return readNumber(text, region).has_value();
}

struct NumericCase {
    const char* regionName;
    const Region& region;
    std::string text;
    bool numeric;
};

TEST(ReadNumberTest, AcceptsOnlyTheRegionsNumberFormat) {
    const std::vector<NumericCase> cases = {
        {"US", kUnitedStates, "3", true},
        {"US", kUnitedStates, " 3 ", true},
        {"US", kUnitedStates, "\t 3\t ", true},
        {"US", kUnitedStates, "2.5", true},
        {"US", kUnitedStates, "-2", true},
        {"US", kUnitedStates, "+2", true},
        {"US", kUnitedStates, ".5", true},
        {"US", kUnitedStates, "5.", true},
        {"US", kUnitedStates, "-.5", true},
        {"US", kUnitedStates, "007", true},
        {"US", kUnitedStates, "1,000", true},
        {"US", kUnitedStates, "1,000,000.25", true},
        // The separator may stand anywhere after the first digit, not only every three.
        {"US", kUnitedStates, "1,2,3", true},
        {"US", kUnitedStates, "1,", true},
        {"US", kUnitedStates, "1,,0", true},
        {"US", kUnitedStates, ",5", false},
        {"US", kUnitedStates, "-,5", false},
        {"US", kUnitedStates, "1.5,0", false},
        {"US", kUnitedStates, "1e2", true},
        {"US", kUnitedStates, "1E2", true},
        {"US", kUnitedStates, "1d2", true},
        {"US", kUnitedStates, "1D-2", true},
        {"US", kUnitedStates, "1e+2", true},
        {"US", kUnitedStates, "5.e3", true},
        {"US", kUnitedStates, "1,000e3", true},
        {"US", kUnitedStates, "1e", false},
        {"US", kUnitedStates, "1e+", false},
        {"US", kUnitedStates, "e2", false},
        {"US", kUnitedStates, ".e2", false},
        {"US", kUnitedStates, "1e2.5", false},
        {"US", kUnitedStates, "1e2e3", false},
        {"US", kUnitedStates, "1e 2", false},
        {"US", kUnitedStates, "", false},
        {"US", kUnitedStates, " ", false},
        {"US", kUnitedStates, " \t \t", false},
        {"US", kUnitedStates, ".", false},
        {"US", kUnitedStates, "-", false},
        {"US", kUnitedStates, "abc", false},
        {"US", kUnitedStates, "3 cups", false},
        {"US", kUnitedStates, "1 000", false},
        {"US", kUnitedStates, "- 3", false},
        {"US", kUnitedStates, "3-", false},
        {"US", kUnitedStates, "--3", false},
        {"US", kUnitedStates, "+-3", false},
        {"US", kUnitedStates, "(3)", false},
        {"US", kUnitedStates, "$3", false},
        {"US", kUnitedStates, "3$", false},
        {"US", kUnitedStates, "1.2.3", false},
        {"US", kUnitedStates, "&H10", false},
        {"US", kUnitedStates, "&O17", false},
        {"US", kUnitedStates, "0x10", false},
        {"US", kUnitedStates, "inf", false},
        {"US", kUnitedStates, "nan", false},
        // Only spaces and tabs are blanks at the ends.
        {"US", kUnitedStates, "3\n", false},
        {"US", kUnitedStates, "\n3", false},
        {"US", kUnitedStates, "3\r", false},
        {"US", kUnitedStates, concat({"\xC2\xA0", "3"}), false},

        {"German", kGerman, "2,5", true},
        {"German", kGerman, ",5", true},
        {"German", kGerman, "1.000", true},
        {"German", kGerman, "1.000.000,25", true},
        {"German", kGerman, "2.5", true},
        {"German", kGerman, "-1,5e3", true},
        {"German", kGerman, ".5", false},
        {"German", kGerman, "1,2,3", false},
        {"German", kGerman, "1,5.0", false},

        {"French-like", kFrenchLike, concat({"1", kNarrowNoBreakSpace, "000,5"}), true},
        {"French-like", kFrenchLike,
         concat({"12", kNarrowNoBreakSpace, "345", kNarrowNoBreakSpace, "678"}), true},
        {"French-like", kFrenchLike, concat({" 1", kNarrowNoBreakSpace, "000 "}), true},
        {"French-like", kFrenchLike, concat({kNarrowNoBreakSpace, "1"}), false},
        {"French-like", kFrenchLike, "1 000", false},
        {"French-like", kFrenchLike, concat({"1", "\xC2\xA0", "000"}), false},
        // The separator cut short after two of its three bytes.
        {"French-like", kFrenchLike, concat({"1", "\xE2\x80", "000"}), false},
        {"French-like", kFrenchLike, "2.5", false},

        {"no grouping", kNoGrouping, "1000.5", true},
        {"no grouping", kNoGrouping, "1,000", false},
        {"no grouping", kNoGrouping, "1 000", false},

        {"Arabic-like", kArabicLike, concat({"2", kArabicDecimal, "5"}), true},
        {"Arabic-like", kArabicLike, concat({"1", kArabicThousands, "000", kArabicDecimal, "5"}),
         true},
        {"Arabic-like", kArabicLike, "2.5", false},
        {"Arabic-like", kArabicLike, "2,5", false},
    };
    for (const NumericCase& c : cases) {
        SCOPED_TRACE(std::string(c.regionName) + " \"" + c.text + "\"");
        EXPECT_EQ(isNumeric(c.text, c.region), c.numeric);
    }
}

TEST(ReadNumberTest, TakesTheDecimalPointWhereTheSeparatorIsSpelledTheSame) {
    const Region region = withNumberFormat(",", ",");
    EXPECT_EQ(readNumber("1,5", region), 1.5);
    EXPECT_FALSE(isNumeric("1,5,0", region));
}

TEST(ReadNumberTest, AcceptsNoDecimalPartWhenTheRegionHasNoDecimalPoint) {
    const Region region = withNumberFormat("", ",");
    EXPECT_EQ(readNumber("1,000", region), 1000.0);
    EXPECT_FALSE(isNumeric("1.5", region));
}

struct ReadingCase {
    std::string text;
    double value;
};

// In a United States region.
void expectReadings(const std::vector<ReadingCase>& cases) {
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(readNumber(c.text, kUnitedStates), c.value);
    }
}

TEST(ReadNumberTest, ReadsDecimalNumbersAndExponents) {
    expectReadings({
        {"3", 3.0},
        {" 3\t", 3.0},
        {"2.5", 2.5},
        {"-2", -2.0},
        {"+2", 2.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5", -0.5},
        {"007", 7.0},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1e2", 100.0},
        {"1E2", 100.0},
        {"1d2", 100.0},
        {"1D-2", 0.01},
        {"1e+2", 100.0},
        {"2.5e1", 25.0},
        {".5e1", 5.0},
        {"1,000e3", 1e6},
    });
}

TEST(ReadNumberTest, RoundsCorrectlyAndSaturatesOutsideTheRange) {
    expectReadings({
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        // 2^53 + 1 lies halfway between two doubles: the even one wins...
        {"9007199254740993", 9007199254740992.0},
        // ...unless a digit far to the right tips it.
        {"9007199254740993.0000000000000000000001", 9007199254740994.0},
        // The grouping separators are skipped before the conversion, not rounded twice.
        {"9,007,199,254,740,993.0000000000000000000001", 9007199254740994.0},
        // Either side of 15 digits and of 10^22, the last mantissa and power of ten that are
        // exact doubles.
        {"123456789012345", 123456789012345.0},
        {"1234567890123456.7", 1234567890123456.7},
        // 16 digits above 2^53: the mantissa alone would already round once.
        {"9815991419794399e-22", 9815991419794399e-22},
        {"1e22", 1e22},
        {"1e23", 1e23},
        {"10e22", 1e23},
        {"0.0000000000000000000001", 1e-22},
        {"1.5e-23", 1.5e-23},
        {"8.589973e9", 8.589973e9},
        {"1e999", kInfinity},
        {"-1e999", -kInfinity},
        {"1e-999", 0.0},
        {"0e999", 0.0},
    });
    EXPECT_TRUE(std::signbit(*readNumber("-1e-999", kUnitedStates)));
    EXPECT_TRUE(std::signbit(*readNumber("-0", kUnitedStates)));
}

// A decimal comma in the process's locale must not leak into the reading.
TEST(ReadNumberTest, IgnoresTheProcesssLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    // Short and long numbers alike.
    const std::optional<double> shortPointed = readNumber("2.5", kUnitedStates);
    const std::optional<double> longPointed = readNumber("1234567890.1234567890", kUnitedStates);
    const std::optional<double> commaed = readNumber("1234567890,1234567890", kGerman);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(shortPointed, 2.5);
    EXPECT_EQ(longPointed, 1234567890.1234567890);
    EXPECT_EQ(commaed, 1234567890.1234567890);
}

struct QuantityCase {
    const char* regionName;
    const Region& region;
    std::string text;
    std::optional<double> reading;
    std::optional<std::int16_t> quantity;
};

// The quantity is the number the clerk typed, as the region writes numbers: its grouping
// separators skipped, its decimal separator honoured, then rounded with halves to even.
TEST(QuantityTextTest, ReadsTheNumberAsTheRegionWritesIt) {
    const std::vector<QuantityCase> cases = {
        {"US", kUnitedStates, "3", 3.0, 3},
        {"US", kUnitedStates, "  3  ", 3.0, 3},
        {"US", kUnitedStates, "2.5", 2.5, 2},
        {"US", kUnitedStates, "3.5", 3.5, 4},
        {"US", kUnitedStates, "0.4", 0.4, 0},
        {"US", kUnitedStates, "2.6", 2.6, 3},
        {"US", kUnitedStates, "-2", -2.0, -2},
        {"US", kUnitedStates, "1,000", 1000.0, 1000},
        {"US", kUnitedStates, "12,345.5", 12345.5, 12346},
        {"US", kUnitedStates, "1e2", 100.0, 100},
        {"US", kUnitedStates, "1D2", 100.0, 100},
        {"US", kUnitedStates, "40000", 40000.0, std::nullopt},
        {"US", kUnitedStates, "1,000,000", 1e6, std::nullopt},
        {"US", kUnitedStates, "1e9", 1e9, std::nullopt},
        {"US", kUnitedStates, "1e999", kInfinity, std::nullopt},
        {"US", kUnitedStates, "-32768", -32768.0, -32768},
        {"US", kUnitedStates, "32767.5", 32767.5, std::nullopt},
        {"US", kUnitedStates, "2,6", 26.0, 26},
        {"US", kUnitedStates, "1.000", 1.0, 1},
        {"US", kUnitedStates, "1 000", std::nullopt, std::nullopt},
        {"US", kUnitedStates, "1'000", std::nullopt, std::nullopt},
        {"German", kGerman, "2,6", 2.6, 3},
        {"German", kGerman, "2,5", 2.5, 2},
        {"German", kGerman, "1.000", 1000.0, 1000},
        {"German", kGerman, "1.000,5", 1000.5, 1000},
        {"German", kGerman, "-1,5e3", -1500.0, -1500},
        // The full stop groups digits here, wherever it stands.
        {"German", kGerman, "2.6", 26.0, 26},
        {"German", kGerman, "1,000", 1.0, 1},
        {"French-like", kFrenchLike, concat({"1", kNarrowNoBreakSpace, "000"}), 1000.0, 1000},
        {"French-like", kFrenchLike, "2,6", 2.6, 3},
        {"French-like", kFrenchLike, "1 000", std::nullopt, std::nullopt},
        {"French-like", kFrenchLike, "2.6", std::nullopt, std::nullopt},
        {"Swiss-like", kSwissLike, "1'000", 1000.0, 1000},
        {"Swiss-like", kSwissLike, "2.6", 2.6, 3},
        {"Swiss-like", kSwissLike, "1,000", std::nullopt, std::nullopt},
        {"no grouping", kNoGrouping, "1000", 1000.0, 1000},
        {"Arabic-like", kArabicLike, concat({"1", kArabicThousands, "000", kArabicDecimal, "5"}),
         1000.5, 1000},
    };
    for (const QuantityCase& c : cases) {
        SCOPED_TRACE(std::string(c.regionName) + " \"" + c.text + "\"");
        const std::optional<double> reading = readNumber(c.text, c.region);
        EXPECT_EQ(reading, c.reading);
        EXPECT_EQ(reading ? toInt16(*reading) : std::nullopt, c.quantity);
    }
}

struct LocaleQuantityCase {
    const char* locale;
    std::string text;
    std::optional<std::int16_t> quantity;
};

// The same rule with the separators the C library gives each region.
TEST(QuantityTextTest, ReadsGroupedQuantitiesInInstalledLocales) {
    const std::vector<LocaleQuantityCase> cases = {
        {"en_US.UTF-8", "1,000", 1000},
        {"en_US.UTF-8", "2.6", 3},
        {"de_DE.UTF-8", "1.000", 1000},
        {"de_DE.UTF-8", "2,6", 3},
        {"fr_FR.UTF-8", concat({"1", kNarrowNoBreakSpace, "000"}), 1000},
        {"fr_FR.UTF-8", "2,6", 3},
        // Switzerland groups with U+2019 RIGHT SINGLE QUOTATION MARK.
        {"de_CH.UTF-8",
         "1\xE2\x80\x99"
         "000",
         1000},
        {"de_CH.UTF-8", "2.6", 3},
    };
    for (const LocaleQuantityCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\"");
        const Region region = Region::fromLocale(c.locale);
        ASSERT_FALSE(region.number.thousandsSeparator.empty()) << c.locale << " is not installed";
        const std::optional<double> reading = readNumber(c.text, region);
        ASSERT_TRUE(reading.has_value());
        EXPECT_EQ(toInt16(*reading), c.quantity);
    }
}

struct BadInputCase {
    const char* name;
    std::string text;
    std::optional<double> reading;  // in a United States region
};

TEST(QuantityTextTest, AnswersBadInputWithoutHarm) {
    const std::string manyZeros = repeated('0', kMegabyte);
    const std::vector<BadInputCase> cases = {
        {"a megabyte of digits", "1" + manyZeros, kInfinity},
        {"a megabyte of leading zeros", manyZeros + "7", 7.0},
        {"a megabyte of blanks", repeated(' ', kMegabyte) + "7", 7.0},
        {"a megabyte of line feeds", repeated('\n', kMegabyte) + "7", std::nullopt},
        {"a megabyte of separators", "1" + repeated(',', kMegabyte), 1.0},
        {"a megabyte of grouped digits", "1" + repeated(',', kMegabyte) + "5", 15.0},
        {"a megabyte of letters", repeated('x', kMegabyte), std::nullopt},
        {"a megabyte of exponent digits", "1e" + repeated('9', kMegabyte), kInfinity},
        {"a megabyte of negative exponent digits", "1e-" + repeated('9', kMegabyte), 0.0},
        {"zero with a huge exponent", "0e" + repeated('9', kMegabyte), 0.0},
        // A huge exponent can be cancelled by the mantissa's own zeros.
        {"huge exponent, tiny mantissa", "0." + manyZeros + "1e" + std::to_string(kMegabyte + 1),
         1.0},
        {"full-width digits", "\xEF\xBC\x93", std::nullopt},
        {"full-width after an ASCII digit", "3\xEF\xBC\x93", std::nullopt},
        {"Arabic-Indic digits", "\xD9\xA3", std::nullopt},
        {"Devanagari digits", "\xE0\xA5\xA9", std::nullopt},
        {"a control character before", concat({"\x01", "3"}), std::nullopt},
        {"a control character after", "3\x7F", std::nullopt},
        {"an escape sequence", "\x1B[2J3", std::nullopt},
        {"invalid UTF-8 before", concat({"\xFF", "3"}), std::nullopt},
        {"invalid UTF-8 after", "3\xC0", std::nullopt},
        {"a lone continuation byte", "\x80", std::nullopt},
        {"an embedded NUL", concat({"3", "\0"sv, "4"}), std::nullopt},
        {"only a NUL", std::string(1, '\0'), std::nullopt},
    };
    for (const BadInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readNumber(c.text, kUnitedStates), c.reading);
    }
}

TEST(QuantityTextTest, ReadsNoFurtherThanTheViewsLength) {
    const std::string_view text = "12e3"sv;
    EXPECT_EQ(readNumber(text.substr(0, 1), kUnitedStates), 1.0);
    EXPECT_EQ(readNumber(text.substr(0, 2), kUnitedStates), 12.0);
    EXPECT_FALSE(isNumeric(text.substr(0, 3), kUnitedStates));
}

struct RoundingCase {
    double value;
    std::optional<std::int16_t> expected;
};

TEST(ToInt16Test, RoundsHalvesToEvenWithinTheRange) {
    const std::vector<RoundingCase> cases = {
        {0.0, 0},
        {-0.0, 0},
        {0.4, 0},
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-2.5, -2},
        {-3.5, -4},
        {2.6, 3},
        {-2.6, -3},
        // Adding a half and flooring would give 1 here.
        {0.49999999999999994, 0},
        {std::numeric_limits<double>::denorm_min(), 0},
        {32767.0, 32767},
        {32767.4, 32767},
        {32766.5, 32766},
        {32767.5, std::nullopt},
        {32768.0, std::nullopt},
        {-32768.0, -32768},
        {-32767.5, -32768},
        {-32768.5, -32768},
        {-32768.50000000001, std::nullopt},
        {-32769.0, std::nullopt},
        {40000.0, std::nullopt},
        {4503599627370497.0, std::nullopt},
        {std::numeric_limits<double>::max(), std::nullopt},
        {std::numeric_limits<double>::lowest(), std::nullopt},
        {kInfinity, std::nullopt},
        {-kInfinity, std::nullopt},
        {kNaN, std::nullopt},
        {-kNaN, std::nullopt},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        EXPECT_EQ(toInt16(c.value), c.expected);
    }
}

}  // namespace
}  // namespace orvanne::core
