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
        widgetOf(controls, row.control).setGeometry(scale.toPixels(row.rect));
    }
    return scale;
}

}  // namespace orvanne::window
