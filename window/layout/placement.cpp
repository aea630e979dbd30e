// SPDX-License-Identifier: MIT
#include "window/layout/placement.h"

#include <QWidget>

#include "window/controls.h"
#include "window/layout/layout.h"
#include "window/layout/layout_scale.h"

namespace orvanne::window {

TwipScale placeControls(QWidget& window, const Controls& controls) {
    const TwipScale scale(window.logicalDpiX(), window.logicalDpiY(),
                          fittingLayoutScale(window, controls));
    window.setFixedSize(scale.toPixels(kClientWidth, kClientHeight));
    for (const ControlRow& row : controlRows()) {
        QWidget& control = widgetOf(controls, row.control);
        const QRect place = scale.toPixels(row.rect);
        control.move(place.topLeft());
        // Fixed as the window is, so that a text set later asks its parent for no new layout.
        control.setFixedSize(place.size());
    }
    return scale;
}

}  // namespace orvanne::window
