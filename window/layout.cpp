#include "window/layout.h"

#include <algorithm>
#include <array>

namespace orvanne::window {
namespace {

using enum ControlKind;

constexpr std::string_view kFrame1 = "Frame1";
constexpr std::string_view kFrame2 = "Frame2";
constexpr std::string_view kFrame3 = "Frame3";

// clang-format off
constexpr std::array kControlRows{
    ControlRow{"Frame3", Frame, kWindowName, "", {360, 2400, 5772, 1332}, 17,
               {.accessibleName = "Order Totals"}},
    ControlRow{"lblTotal", Label, kFrame3, "", {2040, 960, 1572, 252}, 11, {.showsResult = true,
               .describedBy = "Label4"}},
    ControlRow{"lblTax", Label, kFrame3, "", {2040, 600, 1572, 252}, 10, {.showsResult = true,
               .describedBy = "Label3"}},
    ControlRow{"lblSubTotal", Label, kFrame3, "", {2040, 240, 1572, 252}, 9, {.showsResult = true,
               .describedBy = "Label2"}},
    ControlRow{"Label4", Label, kFrame3, "Total Due", {240, 840, 1332, 252}, 20},
    ControlRow{"Label3", Label, kFrame3, "Tax ", {240, 540, 1332, 252}, 19},
    ControlRow{"Label2", Label, kFrame3, "SubTotal", {240, 240, 1332, 252}, 18},
    ControlRow{"cmdNewOrder", PushButton, kWindowName, "&New Order", {1320, 3840, 852, 492}, 12},
    ControlRow{"Frame1", Frame, kWindowName, "Coffee Selections", {3600, 120, 2415, 2175}, 15},
    ControlRow{"optIcedCappuccino", OptionButton, kFrame1, "Iced Ca&ppuccino   $2.50",
               {240, 1800, 2055, 255}, 6},
    ControlRow{"optIcedLatte", OptionButton, kFrame1, "&Iced Latte  $2.50",
               {240, 1440, 1815, 255}, 5},
    ControlRow{"optLatte", OptionButton, kFrame1, "La&tte  $1.75", {240, 1080, 1335, 255}, 4},
    ControlRow{"optEspresso", OptionButton, kFrame1, "Espress&o  $2.25",
               {240, 720, 1455, 255}, 3},
    ControlRow{"optCappuccino", OptionButton, kFrame1, "C&appuccino  $2",
               {240, 360, 1455, 255}, 2, {.selectedAtStart = true}},
    ControlRow{"cmdExit", PushButton, kWindowName, "E&xit", {3720, 3840, 852, 492}, 14},
    ControlRow{"cmdSummary", PushButton, kWindowName, "&Summary", {2520, 3840, 852, 492}, 13},
    ControlRow{"cmdClear", PushButton, kWindowName, "C&lear for Next Item",
               {1920, 1200, 852, 492}, 8, {.keyRole = KeyRole::CancelButton}},
    ControlRow{"cmdCalculate", PushButton, kWindowName, "&Calculate Selection",
               {600, 1200, 852, 492}, 7, {.keyRole = KeyRole::DefaultButton}},
    ControlRow{"Frame2", Frame, kWindowName, "Order Information", {360, 0, 5772, 2412}, 16},
    ControlRow{"txtQuantity", TextBox, kFrame2, "", {1200, 480, 612, 288}, 1,
               {.accessibleName = "Quantity"}},
    ControlRow{"lblItemAmount", Label, kFrame2, "", {1320, 1920, 1092, 252}, 22,
               {.showsResult = true, .describedBy = "Label5"}},
    ControlRow{"Label5", Label, kFrame2, "Item Amount", {240, 1920, 1212, 252}, 21},
    ControlRow{"Label1", Label, kFrame2, "&Quantity", {360, 480, 735, 255}, 0},
};
// clang-format on

}  // namespace

std::span<const ControlRow> controlRows() { return kControlRows; }

std::vector<ControlRow> controlRowsInTabOrder() {
    std::vector<ControlRow> rows(kControlRows.begin(), kControlRows.end());
    std::ranges::sort(rows, {}, &ControlRow::tabIndex);
    return rows;
}

std::optional<ControlRow> findControlRow(std::string_view name) {
    const auto row = std::ranges::find(kControlRows, name, &ControlRow::name);
    if (row == kControlRows.end()) return std::nullopt;
    return *row;
}

}  // namespace orvanne::window
