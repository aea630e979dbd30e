// SPDX-License-Identifier: MIT
#include "window/layout/layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <variant>

#include "billing/prices.h"

namespace orvanne::window {
namespace {

using C = Controls;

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
               {240, 1800, 2055, 255}, 6},
    ControlRow{"optIcedLatte", &C::optIcedLatte, &C::Frame1, "&Iced Latte  $2.50",
               {240, 1440, 1815, 255}, 5},
    ControlRow{"optLatte", &C::optLatte, &C::Frame1, "La&tte  $1.75",
               {240, 1080, 1335, 255}, 4},
    ControlRow{"optEspresso", &C::optEspresso, &C::Frame1, "Espress&o  $2.25",
               {240, 720, 1455, 255}, 3},
    ControlRow{"optCappuccino", &C::optCappuccino, &C::Frame1, "C&appuccino  $2",
               {240, 360, 1455, 255}, 2, {.selectedAtStart = true}},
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

// What the code relies on, checked as it compiles: each member of Controls is set by one row,
// each frame is made before the controls in it, each description names a label with a caption,
// one push button has each key role, and each option's caption shows its drink's price.

constexpr std::ptrdiff_t countRows(auto matches) {
    return std::ranges::count_if(kControlRows, matches);
}

constexpr bool eachMemberInOneRow() {
    // Controls holds nothing but one pointer for each control.
    if (sizeof(Controls) != kControlRows.size() * sizeof(QWidget*)) return false;
    return std::ranges::all_of(kControlRows, [](const ControlRow& row) {
        return countRows(
                   [&row](const ControlRow& other) { return other.control == row.control; }) == 1;
    });
}

constexpr bool framesBeforeTheirControls() {
    for (auto row = kControlRows.begin(); row != kControlRows.end(); ++row) {
        if (row->container == nullptr) continue;
        const ControlMember frame{row->container};
        if (std::ranges::find(kControlRows.begin(), row, frame, &ControlRow::control) == row) {
            return false;
        }
    }
    return true;
}

constexpr bool descriptionsNameCaptionedLabels() {
    return std::ranges::all_of(kControlRows, [](const ControlRow& row) {
        if (row.settings.describedBy == nullptr) return true;
        const ControlMember label{row.settings.describedBy};
        const auto described = std::ranges::find(kControlRows, label, &ControlRow::control);
        return described != kControlRows.end() && !described->caption.empty();
    });
}

constexpr bool onePushButtonWithRole(KeyRole role) {
    const auto hasRole = [role](const ControlRow& row) { return row.settings.keyRole == role; };
    const auto row = std::ranges::find_if(kControlRows, hasRole);
    return countRows(hasRole) == 1 && row->kind() == ControlKind::PushButton;
}

// The amount after the last "$" of a caption: "Espress&o  $2.25" gives 2.25; nothing for a
// caption with no such amount.
constexpr std::optional<core::Currency> captionPrice(std::string_view caption) {
    const std::size_t dollar = caption.rfind('$');
    if (dollar == std::string_view::npos) return std::nullopt;
    return core::parseDecimalAmount(caption.substr(dollar + 1));
}

constexpr core::Currency priceOf(billing::Drink drink) {
    for (const billing::DrinkPrice& entry : billing::kDrinkPrices) {
        if (std::ranges::find(entry.options, drink) != entry.options.end()) return entry.price;
    }
    return billing::kNoDrinkPrice;
}

constexpr bool optionCaptionsShowTheirPrices() {
    for (std::size_t drink = 0; drink < kDrinkOptions.size(); ++drink) {
        const ControlMember option{kDrinkOptions.at(drink)};
        const auto row = std::ranges::find(kControlRows, option, &ControlRow::control);
        if (row == kControlRows.end()) return false;
        const auto shown = captionPrice(row->caption);
        if (shown != priceOf(static_cast<billing::Drink>(drink))) return false;
    }
    return true;
}

static_assert(eachMemberInOneRow());
static_assert(framesBeforeTheirControls());
static_assert(descriptionsNameCaptionedLabels());
static_assert(onePushButtonWithRole(KeyRole::DefaultButton));
static_assert(onePushButtonWithRole(KeyRole::CancelButton));
static_assert(optionCaptionsShowTheirPrices());

}  // namespace

std::span<const ControlRow> controlRows() { return kControlRows; }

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
