// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <optional>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace orvanne::window {

// A group box's frame as the Fusion style draws it: its own image, stretched around the frame's
// rectangle. Fusion loads that image by file name the first time, and the image reader then
// loads every image plugin installed to ask whether one of them reads it, some 2 million
// instructions of start-up before the window's first paint. The image is read here with its
// format named, and drawn as Fusion draws it.
class GroupFrame {
public:
    // Draws the group box frame `option` as `style` draws it onto `painter`, and returns true;
    // returns false where `style` is not Fusion, having drawn nothing.
    bool draw(const QStyle& style, const QStyleOption& option, QPainter& painter,
              const QWidget* widget);

private:
    std::optional<QPixmap> image_;  // read at the first frame; null where it cannot be read
};

}  // namespace orvanne::window
