// SPDX-License-Identifier: MIT
#include "window/keys/typed_digits.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace orvanne::window {
namespace {

// A digit of any script with no Control, Alt or Meta held: Shift types the digits of some
// layouts (French), and the keypad's digits carry the keypad modifier.
bool isTypedDigit(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kCommandModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = key.text();
    return (key.modifiers() & kCommandModifiers) == 0 && text.size() == 1 && text.front().isDigit();
}

}  // namespace

TypedDigits::TypedDigits(QLineEdit& box) : QObject(&box), box_(box) {
    box_.installEventFilter(this);
}

bool TypedDigits::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!isTypedDigit(key) || box_.isReadOnly() || box_.echoMode() != QLineEdit::Normal) {
        return false;
    }
    box_.insert(key.text());
    return true;
}

}  // namespace orvanne::window
