// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "billing/billing_view.h"
#include "window/controls.h"
#include "window/layout/twips.h"

namespace orvanne::window {

// What Enter and Esc press.
enum class KeyRole { None, DefaultButton, CancelButton };

// The settings only some controls have.
struct ControlSettings {
    bool showsResult = false;      // a label that shows a result, in a single-line border
    bool selectedAtStart = false;  // the option selected when the window opens
    KeyRole keyRole = KeyRole::None;
    // For a control without a caption: what a screen reader calls it. A result label has none:
    // it is named by the caption of the label that describes it and the text it shows.
    std::string_view accessibleName = {};
    // For a result label: the fixed label beside it, whose caption says what the value is.
    Member<QLabel> describedBy = nullptr;
    // For an option: the drink it chooses, whose row in billing::kDrinks its name and caption show.
    std::optional<billing::Drink> drink = std::nullopt;
};

// One control of the billing window.
struct ControlRow {
    std::string_view name;  // its object name, which its member in Controls shares
    ControlMember control;
    Member<QGroupBox> container;  // the frame it lies in; null for the window itself
    std::string_view caption;     // with its ampersand; empty where the control has none
    TwipRect rect;
    int tabIndex;
    ControlSettings settings = {};

    constexpr ControlKind kind() const { return kindOf(control); }
};

inline constexpr std::string_view kWindowName = "frmBilling";
inline constexpr std::string_view kWindowCaption = "Orvanne";
inline constexpr int kClientWidth = 6720;
inline constexpr int kClientHeight = 4455;

// The option of each drink, indexed by the drinks' values.
std::array<Member<QRadioButton>, billing::kDrinkCount> drinkOptions();

// Every control, each row with a member of Controls of its own and every member in a row;
// within each container from the front of the stacking order to the back, and every frame
// before its children.
std::span<const ControlRow> controlRows();

// The same rows sorted by their tab indexes, the order of the focus chain and the option group.
std::vector<ControlRow> controlRowsInTabOrder();

// The push button that Enter (DefaultButton) or Esc (CancelButton) presses; the table has one
// of each.
Member<WrappingButton> buttonWithRole(KeyRole role);

}  // namespace orvanne::window
