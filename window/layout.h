#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "window/twips.h"

namespace orvanne::window {

enum class ControlKind { Frame, Label, TextBox, OptionButton, PushButton };

// What Enter and Esc press.
enum class KeyRole { None, DefaultButton, CancelButton };

// The settings only some controls have.
struct ControlSettings {
    bool showsResult = false;      // a label that shows a result, in a single-line border
    bool selectedAtStart = false;  // the option selected when the window opens
    KeyRole keyRole = KeyRole::None;
    // For a control without a caption: what a screen reader calls it. A result label has none:
    // it is named by the text it shows.
    std::string_view accessibleName = {};
    // For a result label: the fixed label beside it, whose caption says what the value is.
    std::string_view describedBy = {};
};

// One control of the billing window.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view container;  // the name of a frame, or kWindowName
    std::string_view caption;    // with its ampersand; empty where the control has none
    TwipRect rect;
    int tabIndex;
    ControlSettings settings = {};
};

inline constexpr std::string_view kWindowName = "frmBilling";
inline constexpr std::string_view kWindowCaption = "Orvanne";
inline constexpr int kClientWidth = 6720;
inline constexpr int kClientHeight = 4455;

// Every control; within each container from the front of the stacking order to the back, and
// every frame before its children.
std::span<const ControlRow> controlRows();

// The same rows sorted by their tab indexes, the order of the focus chain and the option group.
std::vector<ControlRow> controlRowsInTabOrder();

std::optional<ControlRow> findControlRow(std::string_view name);

}  // namespace orvanne::window
