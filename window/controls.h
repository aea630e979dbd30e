#pragma once

#include <QWidget>
#include <string_view>

#include "window/caption_text.h"

namespace orvanne::window {

// Each control carries its tab index from the layout table in this property.
inline constexpr char kTabIndexProperty[] = "tabIndex";

// Creates every control of the layout table as a child of its container in `window`, with its
// name, caption, starting value, stacking order, style and accessible texts. Places nothing.
void createControls(QWidget& window, QStyle& style);

// The control of that name and class in `window`. The names come from the layout table, so a
// missing one is a fault of the program, which ends it.
template <typename Control>
Control& findControl(const QWidget& window, std::string_view name) {
    auto* control = window.findChild<Control*>(fromUtf8(name));
    if (control == nullptr) {
        qFatal("No control named %.*s", static_cast<int>(name.size()), name.data());
    }
    return *control;
}

}  // namespace orvanne::window
