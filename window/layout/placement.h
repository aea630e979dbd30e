// SPDX-License-Identifier: MIT
#pragma once

#include "window/layout/twips.h"

class QWidget;

namespace orvanne::window {

struct Controls;

// Gives the window its fixed client size and every control of the layout table its place, at
// the layout scale that shows every caption whole; returns the scale used.
TwipScale placeControls(QWidget& window, const Controls& controls);

}  // namespace orvanne::window
