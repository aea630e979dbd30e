// SPDX-License-Identifier: MIT
#include "window/layout/layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "billing/drinks.h"
#include "core/currency.h"

namespace orvanne::window {
namespace {

using C = Controls;
using billing::Drink;

// The container of the controls that lie on the window itself.
constexpr Member<QGroupBox> kWindow = nullptr;

// clang-format off
constexpr std::array kControlRows{
    ControlRow{"Frame3", &C::Frame3, kWindow, "", {360, 2400, 5772, 1332}, 17,
               {.accessibleName = "Order Totals"}},
    ControlRow{"lblTotal", &C::lblTotal, &C::Frame3, "", {2040, 960, 1572, 252}, 11,
               {.showsResult = true, .describedBy = &C::Label4}},
    ControlRow{"lblTax", &C::lblTax, &C::Frame3, "", {2040, 600, 1572, 252}, 10,
               {.showsResult = true, .describedBy = &C::Label3}},
    ControlRow{"lblSubTotal", &C::lblSubTotal, &C::Frame3, "", {2040, 240, 1572, 252}, 9,
               {.showsResult = true, .describedBy = &C::Label2}},
    ControlRow{"Label4", &C::Label4, &C::Frame3, "Total Due", {240, 840, 1332, 252}, 20},
    ControlRow{"Label3", &C::Label3, &C::Frame3, "Tax ", {240, 540, 1332, 252}, 19},
    ControlRow{"Label2", &C::Label2, &C::Frame3, "SubTotal", {240, 240, 1332, 252}, 18},
    ControlRow{"cmdNewOrder", &C::cmdNewOrder, kWindow, "&New Order",
               {1320, 3840, 852, 492}, 12},
    ControlRow{"Frame1", &C::Frame1, kWindow, "Coffee Selections",
               {3600, 120, 2415, 2175}, 15},
    ControlRow{"optIcedCappuccino", &C::optIcedCappuccino, &C::Frame1, "Iced Ca&ppuccino   $2.50",
               {240, 1800, 2055, 255}, 6, {.drink = Drink::IcedCappuccino}},
    ControlRow{"optIcedLatte", &C::optIcedLatte, &C::Frame1, "&Iced Latte  $2.50",
               {240, 1440, 1815, 255}, 5, {.drink = Drink::IcedLatte}},
    ControlRow{"optLatte", &C::optLatte, &C::Frame1, "La&tte  $1.75",
               {240, 1080, 1335, 255}, 4, {.drink = Drink::Latte}},
    ControlRow{"optEspresso", &C::optEspresso, &C::Frame1, "Espress&o  $2.25",
               {240, 720, 1455, 255}, 3, {.drink = Drink::Espresso}},
    ControlRow{"optCappuccino", &C::optCappuccino, &C::Frame1, "C&appuccino  $2",
               {240, 360, 1455, 255}, 2,
               {.selectedAtStart = true, .drink = Drink::Cappuccino}},
    ControlRow{"cmdExit", &C::cmdExit, kWindow, "E&xit", {3720, 3840, 852, 492}, 14},
    ControlRow{"cmdSummary", &C::cmdSummary, kWindow, "&Summary", {2520, 3840, 852, 492}, 13},
    ControlRow{"cmdClear", &C::cmdClear, kWindow, "C&lear for Next Item",
               {1920, 1200, 852, 492}, 8, {.keyRole = KeyRole::CancelButton}},
    ControlRow{"cmdCalculate", &C::cmdCalculate, kWindow, "&Calculate Selection",
               {600, 1200, 852, 492}, 7, {.keyRole = KeyRole::DefaultButton}},
    ControlRow{"Frame2", &C::Frame2, kWindow, "Order Information", {360, 0, 5772, 2412}, 16},
    ControlRow{"txtQuantity", &C::txtQuantity, &C::Frame2, "", {1200, 480, 612, 288}, 1,
               {.accessibleName = "Quantity"}},
    ControlRow{"lblItemAmount", &C::lblItemAmount, &C::Frame2, "", {1320, 1920, 1092, 252}, 22,
               {.showsResult = true, .describedBy = &C::Label5}},
    ControlRow{"Label5", &C::Label5, &C::Frame2, "Item Amount", {240, 1920, 1212, 252}, 21},
    ControlRow{"Label1", &C::Label1, &C::Frame2, "&Quantity", {360, 480, 735, 255}, 0},
};
// clang-format on

// What the code relies on, checked as it compiles. A failing check names its row or drink as
// the argument of the instance that fails: "CheckedRow<&Controls::optMocha>".

constexpr std::ptrdiff_t countRows(auto matches) {
    return std::ranges::count_if(kControlRows, matches);
}

constexpr const ControlRow& rowOf(const ControlMember& control) {
    return *std::ranges::find(kControlRows, control, &ControlRow::control);
}

constexpr bool inOneRow(const ControlMember& control) {
    return countRows([&control](const ControlRow& row) { return row.control == control; }) == 1;
}

constexpr bool frameBefore(const ControlRow& row) {
    if (row.container == nullptr) return true;
    const auto frame =
        std::ranges::find(kControlRows, ControlMember{row.container}, &ControlRow::control);
    return frame < std::ranges::find(kControlRows, row.control, &ControlRow::control);
}

constexpr bool describedByACaptionedLabel(const ControlRow& row) {
    if (row.settings.describedBy == nullptr) return true;
    const ControlMember label{row.settings.describedBy};
    return inOneRow(label) && !rowOf(label).caption.empty();
}

constexpr bool onePushButtonWithRole(KeyRole role) {
    const auto hasRole = [role](const ControlRow& row) { return row.settings.keyRole == role; };
    const auto row = std::ranges::find_if(kControlRows, hasRole);
    return countRows(hasRole) == 1 && row->kind() == ControlKind::PushButton;
}

constexpr bool drinkInTable(Drink drink) {
    return std::ranges::count(billing::kDrinks, drink, &billing::DrinkFacts::drink) == 1;
}

// "Espress&o  $2.25" for Espresso at 2.25: the drink's spoken name with one access key in it,
// then blanks and its price after a "$".
constexpr bool captionShowsDrink(std::string_view caption, const billing::DrinkFacts& drink) {
    std::array<char, 64> shownRoom{};
    if (caption.size() > shownRoom.size() || std::ranges::count(caption, '&') != 1) return false;
    const auto shownEnd = std::ranges::remove_copy(caption, shownRoom.begin(), '&').out;
    const std::string_view shown{shownRoom.begin(), shownEnd};
    if (!shown.starts_with(drink.spokenName)) return false;
    const std::string_view rest = shown.substr(drink.spokenName.size());
    const std::size_t dollar = rest.find_first_not_of(' ');
    if (dollar == 0 || dollar == std::string_view::npos || rest[dollar] != '$') return false;
    return core::parseDecimalAmount(rest.substr(dollar + 1)) == drink.price;
}

constexpr bool namedForDrink(std::string_view name, const billing::DrinkFacts& drink) {
    return name.starts_with("opt") && name.substr(3) == drink.name;
}

constexpr bool isOptionOf(const ControlRow& row, Drink drink) {
    return row.kind() == ControlKind::OptionButton && row.settings.drink == drink;
}

template <std::size_t kRow>
constexpr auto memberOfRow() {
    constexpr ControlMember control = kControlRows.at(kRow).control;
    return std::get<control.index()>(control);
}

template <auto kMember>
struct CheckedRow {
    static constexpr const ControlRow& row = rowOf(ControlMember{kMember});
    static constexpr const std::optional<Drink>& drink = row.settings.drink;
    static_assert(inOneRow(kMember), "this control has more than one row in kControlRows");
    static_assert(frameBefore(row), "this control's row comes before its frame's row");
    static_assert(describedByACaptionedLabel(row),
                  "this result label is described by no label with a caption");
    static_assert((row.kind() == ControlKind::OptionButton) == drink.has_value(),
                  "an option, and only an option, names a drink (.drink)");
    static_assert(!drink || drinkInTable(*drink),
                  "this option's drink has no row in billing::kDrinks");
    static_assert(!drink || namedForDrink(row.name, factsOf(*drink)),
                  "this option is not named \"opt\" and its drink's name in billing::kDrinks");
    static_assert(!drink || captionShowsDrink(row.caption, factsOf(*drink)),
                  "this option's caption does not show its drink's spoken name and price in "
                  "billing::kDrinks, with one access key");
    static constexpr bool checked = true;
};

constexpr int optionTabIndex(Drink drink) {
    const auto option = std::ranges::find_if(
        kControlRows, [drink](const ControlRow& row) { return isOptionOf(row, drink); });
    return option == kControlRows.end() ? -1 : option->tabIndex;
}

// The options follow one another in the focus chain in the order of Drink, which is the order
// the window lists them in.
constexpr bool tabIndexFollowsTheDrinkBefore(Drink drink) {
    const std::size_t index = billing::indexOf(drink);
    if (index == 0) return true;
    return optionTabIndex(drink) == optionTabIndex(static_cast<Drink>(index - 1)) + 1;
}

template <Drink kDrink>
struct CheckedDrinkOption {
    static_assert(
        countRows([](const ControlRow& row) { return isOptionOf(row, kDrink); }) == 1,
        "this drink of billing::kDrinks has no option, or more than one, in kControlRows");
    static_assert(tabIndexFollowsTheDrinkBefore(kDrink),
                  "this drink's option does not take the tab index after the drink before it");
    static constexpr bool checked = true;
};

template <std::size_t... kRow>
constexpr bool eachRowChecked(std::index_sequence<kRow...> /*rows*/) {
    return (CheckedRow<memberOfRow<kRow>()>::checked && ...);
}

template <std::size_t... kIndex>
constexpr bool eachDrinkHasAnOption(std::index_sequence<kIndex...> /*indexes*/) {
    return (CheckedDrinkOption<static_cast<Drink>(kIndex)>::checked && ...);
}

// Controls holds nothing but one pointer for each control.
static_assert(sizeof(Controls) == kControlRows.size() * sizeof(QWidget*),
              "each member of Controls needs a row in kControlRows");
static_assert(eachRowChecked(std::make_index_sequence<kControlRows.size()>{}));
static_assert(eachDrinkHasAnOption(std::make_index_sequence<billing::kDrinkCount>{}));
static_assert(onePushButtonWithRole(KeyRole::DefaultButton), "one push button is the default");
static_assert(onePushButtonWithRole(KeyRole::CancelButton), "one push button is the cancel");

constexpr std::array<Member<QRadioButton>, billing::kDrinkCount> kDrinkOptions = [] {
    std::array<Member<QRadioButton>, billing::kDrinkCount> options{};
    for (const ControlRow& row : kControlRows) {
        if (row.settings.drink) {
            options.at(billing::indexOf(*row.settings.drink)) =
                std::get<Member<QRadioButton>>(row.control);
        }
    }
    return options;
}();

}  // namespace

std::span<const ControlRow> controlRows() { return kControlRows; }

std::array<Member<QRadioButton>, billing::kDrinkCount> drinkOptions() { return kDrinkOptions; }

std::vector<ControlRow> controlRowsInTabOrder() {
    std::vector<ControlRow> rows(kControlRows.begin(), kControlRows.end());
    std::ranges::sort(rows, {}, &ControlRow::tabIndex);
    return rows;
}

Member<WrappingButton> buttonWithRole(KeyRole role) {
    const auto row = std::ranges::find(kControlRows, role,
                                       [](const ControlRow& r) { return r.settings.keyRole; });
    return std::get<Member<WrappingButton>>(row->control);
}

}  // namespace orvanne::window
