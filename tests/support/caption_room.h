// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The tests' one rule for whether a caption shows whole.
namespace orvanne::window::testing {

// What a control's caption lacks to show whole ("needs WxH, has WxH", or the lines it takes),
// measured as clippedCaptions measures it; nullopt when it shows whole. A control of a kind
// with no caption this knows how to measure is reported as such.
std::optional<QString> captionLacksRoom(const QWidget& control);

// Every named control of `window` whose caption does not show whole, each with what it needs
// and what it gets. Measured with the control's own font metrics against the area its style
// gives the caption: a label's contents less margin and indent, an option's text area beside
// its indicator, a push button's contents (two lines at most, broken at blanks), a frame's
// title area within the frame, the text area of the text box. A control that reaches past its
// container is reported too, as its container clips it.
QStringList clippedCaptions(const QWidget& window);

}  // namespace orvanne::window::testing
