// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QLabel;

namespace orvanne::window {

// What `label.sizeHint()` gives, found with the one layout of its text that the hint needs.
// The toolkit's sizeHint() lays the text out three times, since it works out the label's
// narrowest and one-line sizes along with it, and each layout is tens of thousands of
// instructions of start-up while the layout scale is found. Only a label of plain text, not
// empty, with no frame, picture, indent or minimum size is measured here; any other is left to
// sizeHint().
QSize labelRoom(const QLabel& label);

}  // namespace orvanne::window
