#pragma once

class QWidget;

namespace orvanne::window {

// The least layout scale, from 1 upwards in steps of 1/100, at which every control of the
// layout table in `window` shows its caption whole in its own font and style; 4 if none below
// does.
double fittingLayoutScale(const QWidget& window);

// Whether every control of the layout table in `window` shows its caption whole at that scale.
bool captionsWholeAt(const QWidget& window, double layoutScale);

}  // namespace orvanne::window
