// SPDX-License-Identifier: MIT
#include "window/keys/command_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <array>

#include "window/keys/access_keys.h"

namespace orvanne::window {
namespace {

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool hasModifiers(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
}

// Enter or Esc, which this filter presses its buttons with.
bool isCommandKey(const QKeyEvent& key) {
    return !hasModifiers(key) && (isEnter(key) || key.key() == Qt::Key_Escape);
}

// A modifier pressed alone, which none of the window's controls acts on: it is taken here so that
// the quantity box does not weigh it against each of its editing shortcuts (Alt of every Alt+N).
bool isModifierAlone(const QKeyEvent& key) {
    static constexpr std::array kModifierKeys{
        Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Meta,    Qt::Key_Alt,     Qt::Key_AltGr,
        Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_Hyper_R, Qt::Key_Mode_switch};
    return std::ranges::find(kModifierKeys, key.key()) != kModifierKeys.end();
}

// A character typed with no Control, Alt or Meta: the window has no shortcut on it, so it is no
// shortcut, without the quantity box weighing it against each of its editing shortcuts.
bool typesOnly(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kCommandModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (key.modifiers() & kCommandModifiers) == 0 && key.key() > 0 &&
           key.key() < Qt::Key_Escape;
}

// More access keys than a hand can hold down at once.
constexpr std::size_t kAccessKeysKept = 8;

}  // namespace

CommandKeys::CommandKeys(QWidget& window, QPushButton& defaultButton, QPushButton& cancelButton)
    : QObject(&window),
      window_(window),
      defaultButton_(defaultButton),
      cancelButton_(cancelButton) {
    window_.installEventFilter(this);
    for (QWidget* control : window_.findChildren<QWidget*>()) control->installEventFilter(this);
}

bool CommandKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            return overrideShortcut(static_cast<QKeyEvent&>(*event));
        case QEvent::KeyPress:
            return press(static_cast<const QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            return release(static_cast<const QKeyEvent&>(*event));
        default:
            return false;
    }
}

// Accepted, the key comes as a key press instead of as the shortcut. Enter and Esc are taken here
// too, before the focused control weighs them against its own shortcuts: the press comes to this
// filter whatever the control would answer.
bool CommandKeys::overrideShortcut(QKeyEvent& key) const {
    if (!isCommandKey(key) && !isModifierAlone(key) && !typesOnly(key) &&
        !isAccessKey(window_, key)) {
        return false;
    }
    key.accept();
    return true;
}

bool CommandKeys::press(const QKeyEvent& key) {
    if (isModifierAlone(key)) return true;
    if (hasModifiers(key)) {
        if (!pressAccessKey(window_, key)) return false;
        // One whose release went elsewhere (to a box it opened) is forgotten in time.
        if (accessKeysDown_.size() == kAccessKeysKept)
            accessKeysDown_.erase(accessKeysDown_.begin());
        accessKeysDown_.push_back(key.key());
        return true;
    }
    if (isEnter(key)) {
        auto* focused = qobject_cast<QPushButton*>(window_.focusWidget());
        (focused != nullptr ? *focused : defaultButton_).click();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        cancelButton_.click();
        return true;
    }
    return false;
}

// A control that never had the press has nothing to do with its release: the line edit would
// restart its cursor's blink and repaint it for the N of Alt+N.
bool CommandKeys::release(const QKeyEvent& key) {
    if (isCommandKey(key) || isModifierAlone(key)) return true;
    const auto down = std::ranges::find(accessKeysDown_, key.key());
    if (down == accessKeysDown_.end()) return false;
    accessKeysDown_.erase(down);
    return true;
}

}  // namespace orvanne::window
