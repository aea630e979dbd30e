// SPDX-License-Identifier: MIT
#include "window/keys/focus_order.h"

#include <QLabel>
#include <QWidget>
#include <variant>
#include <vector>

#include "window/controls.h"
#include "window/layout/layout.h"

namespace orvanne::window {
namespace {

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::OptionButton ||
           kind == ControlKind::PushButton;
}

// The label of the row when it is one with an access key, else null.
QLabel* labelWithAccessKey(const Controls& controls, const ControlRow& row) {
    const auto* label = std::get_if<Member<QLabel>>(&row.control);
    if (label == nullptr || row.caption.find('&') == std::string_view::npos) return nullptr;
    return controls.**label;
}

}  // namespace

void setUpFocusOrder(const Controls& controls) {
    QWidget* previous = nullptr;
    std::vector<QLabel*> labelsAwaitingBuddy;
    for (const ControlRow& row : controlRowsInTabOrder()) {
        if (QLabel* label = labelWithAccessKey(controls, row)) labelsAwaitingBuddy.push_back(label);
        if (!takesFocus(row.kind())) continue;
        QWidget& control = widgetOf(controls, row.control);
        for (QLabel* label : labelsAwaitingBuddy) label->setBuddy(&control);
        labelsAwaitingBuddy.clear();
        if (previous == nullptr) {
            control.setFocus();
        } else {
            QWidget::setTabOrder(previous, &control);
        }
        previous = &control;
    }
}

}  // namespace orvanne::window
