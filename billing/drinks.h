// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/currency.h"

namespace orvanne::billing {

// The drinks, in the order the window lists their options; the values index arrays of drinks.
enum class Drink { Cappuccino, Espresso, Latte, IcedLatte, IcedCappuccino };

// One drink: its option in the window is "opt" followed by `name`.
struct DrinkFacts {
    Drink drink;
    std::string_view name;
    std::string_view spokenName;  // as a screen reader says it, and as its option's caption starts
    core::Currency price;
    // Drinks are priced by testing their options in this order; drinks that share a number share
    // one test, in which each of their options is read.
    int priceTest;
};

// The drinks, in the order their prices are tested. The literal operator is named inside the
// initialiser, so that it does not reach every file that includes this header.
inline constexpr std::array kDrinks = [] {
    using core::operator""_cur;
    return std::array{
        DrinkFacts{Drink::Cappuccino, "Cappuccino", "Cappuccino", 2.00_cur, 1},
        DrinkFacts{Drink::Espresso, "Espresso", "Espresso", 2.25_cur, 2},
        DrinkFacts{Drink::Latte, "Latte", "Latte", 1.75_cur, 3},
        DrinkFacts{Drink::IcedCappuccino, "IcedCappuccino", "Iced Cappuccino", 2.50_cur, 4},
        DrinkFacts{Drink::IcedLatte, "IcedLatte", "Iced Latte", 2.50_cur, 4},
    };
}();

inline constexpr std::size_t kDrinkCount = kDrinks.size();

constexpr std::size_t indexOf(Drink drink) { return static_cast<std::size_t>(drink); }

// The row of the table for a drink; the drink must have one, which the checks below make sure of.
constexpr const DrinkFacts& factsOf(Drink drink) {
    for (const DrinkFacts& facts : kDrinks) {
        if (facts.drink == drink) return facts;
    }
    return kDrinks.front();
}

namespace detail {

constexpr bool inTable(Drink drink) {
    std::size_t rows = 0;
    for (const DrinkFacts& facts : kDrinks) rows += facts.drink == drink ? 1 : 0;
    return rows == 1;
}

constexpr bool testsInOrder() {
    for (std::size_t row = 1; row < kDrinks.size(); ++row) {
        const DrinkFacts& before = kDrinks.at(row - 1);
        const DrinkFacts& facts = kDrinks.at(row);
        if (facts.priceTest < before.priceTest || facts.priceTest > before.priceTest + 1) {
            return false;
        }
        if (facts.priceTest == before.priceTest && facts.price != before.price) return false;
    }
    return true;
}

// A failing assertion names the drink as the instance's argument, "CheckedDrink<Drink::Mocha>".
template <Drink kDrink>
struct CheckedDrink {
    static_assert(indexOf(kDrink) < kDrinkCount && inTable(kDrink),
                  "this drink has no row, or more than one, in kDrinks (billing/drinks.h)");
    static_assert(!factsOf(kDrink).name.empty() && !factsOf(kDrink).spokenName.empty(),
                  "this drink's row in kDrinks has no name or no spoken name");
    static_assert(factsOf(kDrink).price > core::Currency{},
                  "this drink's row in kDrinks has no price");
    static constexpr bool checked = true;
};

template <std::size_t... kIndex>
constexpr bool eachDrinkChecked(std::index_sequence<kIndex...> /*indexes*/) {
    return (CheckedDrink<static_cast<Drink>(kIndex)>::checked && ...);
}

static_assert(eachDrinkChecked(std::make_index_sequence<kDrinkCount>{}));
static_assert(testsInOrder(),
              "kDrinks: each price test follows the one before it or repeats it, at one price");

}  // namespace detail

}  // namespace orvanne::billing
