// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace orvanne::window {

struct Controls;

// The least layout scale, from 1 upwards in steps of 1/100, at which every control of the
// layout table shows its caption whole in its own font and style, at the logical dpi of
// `window`; 4 if none below does.
double fittingLayoutScale(const QWidget& window, const Controls& controls);

// Whether every control of the layout table shows its caption whole at that scale.
bool captionsWholeAt(const QWidget& window, const Controls& controls, double layoutScale);

}  // namespace orvanne::window
