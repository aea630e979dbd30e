// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;
class QWidget;

namespace orvanne::window {

// The access keys of a window's controls: Alt with the letter after the ampersand of a button's
// caption, or of a label's that has a buddy. They are taken as key presses, in order with the
// keys around them, and not as the toolkit's shortcuts, which act the moment a key arrives.

// Whether `key` is the access key of a control of `window` that is shown and enabled.
bool isAccessKey(const QWidget& window, const QKeyEvent& key);

// Acts on `key` as an access key of `window`, and returns whether it was one. A key of one
// control presses that button (an option also takes the focus, as a click gives it) or moves
// the focus to the label's buddy. A key that several controls share only moves the focus,
// to the next of them after the one that has it.
bool pressAccessKey(QWidget& window, const QKeyEvent& key);

}  // namespace orvanne::window
