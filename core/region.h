// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace orvanne::core {

// Digit grouping as the C library describes it: the size of the group next to the decimal
// point first, then the next one to the left, and so on. After the last size, the last size
// repeats when `repeatLast` is set; otherwise the remaining digits stay in one group. No sizes
// means no grouping.
struct Grouping {
    std::vector<int> sizes;
    bool repeatLast = true;

    bool operator==(const Grouping&) const = default;

    // From the C library's grouping bytes, each read as a signed number whether `char` is signed
    // or not: a negative byte, or 127 (CHAR_MAX where `char` is signed), ends the grouping.
    static Grouping fromBytes(const char* sizes);
};

// How the integer and decimal digits of a number are written.
struct DigitFormat {
    std::string decimalPoint = ".";
    std::string thousandsSeparator = ",";
    Grouping grouping{{3}, true};

    bool operator==(const DigitFormat&) const = default;
};

// Where a sign goes, as the C library's p_sign_posn and n_sign_posn number them.
enum class SignPosition {
    Parentheses = 0,   // (1.75 $)
    BeforeAll = 1,     // -1.75 $ or -$1.75
    AfterAll = 2,      // 1.75 $- or $1.75-
    BeforeSymbol = 3,  // 1.75 -$ or -$1.75
    AfterSymbol = 4,   // 1.75 $- or $-1.75
};

// Spacing between the currency symbol, the sign and the digits, as the C library's
// p_sep_by_space and n_sep_by_space number them.
enum class SymbolSpacing {
    None = 0,             // no blank anywhere
    SymbolAndNumber = 1,  // a blank between the symbol and the digits
    SymbolAndSign = 2,    // a blank between the symbol and the sign, when they are adjacent
};

// The form of a positive or of a negative amount.
struct AmountForm {
    std::string sign;
    bool symbolPrecedes = true;
    SymbolSpacing spacing = SymbolSpacing::None;
    SignPosition signPosition = SignPosition::BeforeAll;

    bool operator==(const AmountForm&) const = default;
};

// Every choice the text rules take from the user's regional settings, all strings in UTF-8.
// A default Region holds United States conventions, which also stand in for the "C" and
// "POSIX" locales: those define no currency format at all.
struct Region {
    DigitFormat number;
    DigitFormat money;
    std::string currencySymbol = "$";
    int moneyDecimals = 2;
    AmountForm positive{"", true, SymbolSpacing::None, SignPosition::BeforeAll};
    AmountForm negative{"-", true, SymbolSpacing::None, SignPosition::BeforeAll};

    bool operator==(const Region&) const = default;

    // The settings of the named locale ("" for the user's own, as LANG and LC_* choose them).
    // A locale that cannot be loaded, or whose category is "C" or "POSIX", gives the defaults
    // for that category. Reading does not touch the process's global locale, and is safe from
    // any number of threads at once.
    static Region fromLocale(const char* name);
};

}  // namespace orvanne::core
