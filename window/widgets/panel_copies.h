// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QStyle>
#include <vector>

class QPainter;
class QStyleOption;
class QStyleOptionFrame;
class QWidget;

namespace orvanne::window {

// A line edit's panel drawn from a copy of it, made once for each size, state and palette. The
// Fusion style strokes the panel's rounded frame with antialiasing, some 100,000 instructions
// each time, and a line edit is painted again for every key typed into it and every blink of
// its cursor. Only Fusion's panel is copied, which looks the same each time it is drawn in the
// same state, and only where the copy lands on whole device pixels as drawn.
class PanelCopies {
public:
    // Draws the line edit panel `option` as `style` draws it onto `painter`, from a copy, and
    // returns true; returns false where it cannot, having drawn nothing.
    bool draw(const QStyle& style, const QStyleOption& option, QPainter& painter,
              const QWidget* widget);

private:
    struct Copy {
        QSize size;
        QStyle::State state;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int lineWidth = 0;
        int features = 0;
        QPixmap pixmap;

        bool isOf(const QStyleOptionFrame& frame) const;
    };

    const QPixmap& copyOf(const QStyle& style, const QStyleOptionFrame& frame,
                          const QWidget* widget);

    std::vector<Copy> copies_;
};

}  // namespace orvanne::window
