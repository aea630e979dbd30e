// SPDX-License-Identifier: MIT
#include "window/keys/option_group.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>
#include <cstddef>
#include <utility>

namespace orvanne::window {
namespace {

// +1 for the next option, -1 for the previous one, 0 for any other key.
int arrowStep(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

OptionGroup::OptionGroup(std::vector<QRadioButton*> options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    group_.setExclusive(true);
    for (QRadioButton* option : options_) {
        group_.addButton(option);
        option->installEventFilter(this);
    }
    connect(&group_, &QButtonGroup::buttonToggled, this, &OptionGroup::updateTabStop);
    updateTabStop();
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option == nullptr || event->type() != QEvent::KeyPress) return false;
    const int step = arrowStep(static_cast<const QKeyEvent&>(*event));
    if (step == 0) return false;
    selectNeighbour(*option, step);
    return true;
}

void OptionGroup::updateTabStop() {
    for (QRadioButton* option : options_) {
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void OptionGroup::selectNeighbour(QRadioButton& from, int step) {
    const auto at = std::ranges::find(options_, &from);
    const auto count = static_cast<std::ptrdiff_t>(options_.size());
    const std::ptrdiff_t index = (at - options_.begin() + step + count) % count;
    QRadioButton& to = *options_[static_cast<std::size_t>(index)];
    to.setChecked(true);
    to.setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

}  // namespace orvanne::window
