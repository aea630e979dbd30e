// SPDX-License-Identifier: MIT
#include "window/keys/access_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "window/keys/x11_keymap.h"

namespace orvanne::window {
namespace {

// The control that an access key is the caption of, and the one that it gives the focus to.
struct Owner {
    QWidget* captioned;
    QWidget* focused;
};

QString captionWithAccessKey(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label != nullptr && label->buddy() != nullptr ? label->text() : QString();
}

QWidget* focusTarget(QWidget& captioned) {
    if (auto* label = qobject_cast<QLabel*>(&captioned)) return label->buddy();
    return captioned.focusPolicy() != Qt::NoFocus ? &captioned : nullptr;
}

bool typesACharacter(const QKeyEvent& key) { return key.key() > 0 && key.key() < Qt::Key_Escape; }

// The key as typed and, on a group with no Latin letters, the letter its key gives on another
// group: the keys that the toolkit's shortcuts would take it for.
std::vector<QKeyCombination> accessKeysOf(const QKeyEvent& key) {
    std::vector<QKeyCombination> keys{
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key()))};
    if (const std::optional<QKeyCombination> latin = latinKeyOnAnotherGroup(key)) {
        keys.push_back(*latin);
    }
    return keys;
}

bool matches(const QWidget& widget, const std::vector<QKeyCombination>& keys) {
    if (!widget.isVisible() || !widget.isEnabled()) return false;
    const QString caption = captionWithAccessKey(widget);
    if (!caption.contains(u'&')) return false;
    const QKeySequence accessKey = QKeySequence::mnemonic(caption);
    return !accessKey.isEmpty() && std::ranges::find(keys, accessKey[0]) != keys.end();
}

// In the order the controls were made, which is the layout table's.
std::vector<Owner> ownersOf(const QWidget& window, const QKeyEvent& key) {
    std::vector<Owner> owners;
    // An access key is the character after an ampersand: Alt alone, or with Esc or F1, is none.
    if ((key.modifiers() & Qt::AltModifier) == 0 || !typesACharacter(key)) return owners;
    const std::vector<QKeyCombination> keys = accessKeysOf(key);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (matches(*widget, keys)) owners.push_back({widget, focusTarget(*widget)});
    }
    return owners;
}

void press(const Owner& owner) {
    auto* button = qobject_cast<QAbstractButton*>(owner.captioned);
    if (button == nullptr) {
        if (owner.focused != nullptr) owner.focused->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus) != 0) {
        button->setFocus(Qt::ShortcutFocusReason);
    }
    button->click();
}

void focusNext(QWidget& window, const std::vector<Owner>& owners) {
    const auto current = std::ranges::find(owners, window.focusWidget(), &Owner::focused);
    const auto next =
        current == owners.end() || current + 1 == owners.end() ? owners.begin() : current + 1;
    if (next->focused != nullptr) next->focused->setFocus(Qt::ShortcutFocusReason);
    window.setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace

bool isAccessKey(const QWidget& window, const QKeyEvent& key) {
    return !ownersOf(window, key).empty();
}

bool pressAccessKey(QWidget& window, const QKeyEvent& key) {
    const std::vector<Owner> owners = ownersOf(window, key);
    if (owners.empty()) return false;
    if (owners.size() == 1) {
        press(owners.front());
    } else {
        focusNext(window, owners);
    }
    return true;
}

}  // namespace orvanne::window
