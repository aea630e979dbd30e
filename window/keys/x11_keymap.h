// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace orvanne::window {

// What an X key means on the keyboard's groups, read from the X server's keyboard map with
// xkbcommon, as the toolkit reads it. Elsewhere than on X11 each answers that it cannot tell.

// A key that gives no Latin letter on the active group (Alt+Щ on a Russian group): the key with
// the same modifiers and the Latin letter it gives on another group, found as the toolkit's
// shortcuts find it (the first such group, and only a letter that no key of an earlier group
// gives). Nothing for a key that gives a Latin character already, or no character (Alt, Esc),
// or where no group has one.
std::optional<QKeyCombination> latinKeyOnAnotherGroup(const QKeyEvent& key);

// Whether the X key `keycode` in the core key state `state` (modifiers and group) only types:
// a character, a dead key, Compose or a modifier, with no Ctrl, Alt or Super held; not Return,
// Esc, Tab or a key that could start a command. False where it cannot tell.
bool onlyTypes(std::uint8_t keycode, std::uint16_t state);

}  // namespace orvanne::window
