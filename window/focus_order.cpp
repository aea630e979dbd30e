#include "window/focus_order.h"

#include <QLabel>
#include <QWidget>
#include <vector>

#include "window/controls.h"
#include "window/layout.h"

namespace orvanne::window {
namespace {

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::OptionButton ||
           kind == ControlKind::PushButton;
}

bool hasAccessKey(const ControlRow& row) {
    return row.kind == ControlKind::Label && row.caption.find('&') != std::string_view::npos;
}

}  // namespace

void setUpFocusOrder(QWidget& window) {
    QWidget* previous = nullptr;
    std::vector<QLabel*> labelsAwaitingBuddy;
    for (const ControlRow& row : controlRowsInTabOrder()) {
        if (hasAccessKey(row)) {
            labelsAwaitingBuddy.push_back(&findControl<QLabel>(window, row.name));
        }
        if (!takesFocus(row.kind)) continue;
        QWidget& control = findControl<QWidget>(window, row.name);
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
