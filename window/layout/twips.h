// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace orvanne::window {

// A place and size in twips (1/1440 inch), measured from the top-left corner of the container.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Turns twips into logical pixels: the screen's logical dots per inch over 1440 (15 twips to
// the pixel at 96 dpi), times one layout scale. Each place and size rounds to the nearest pixel
// on its own, so none is more than half a pixel from its exact value.
class TwipScale final {
public:
    TwipScale(double logicalDpiX, double logicalDpiY, double layoutScale);

    double pixelsPerTwipX() const { return pixelsPerTwipX_; }
    double pixelsPerTwipY() const { return pixelsPerTwipY_; }
    // The layout scale on top of the screen's dots per inch: 1 where the captions fit at 15
    // twips to the pixel of 96 dpi.
    double layoutScale() const { return layoutScale_; }

    QRect toPixels(const TwipRect& rect) const;
    QSize toPixels(int widthTwips, int heightTwips) const;

private:
    double pixelsPerTwipX_;
    double pixelsPerTwipY_;
    double layoutScale_;
};

}  // namespace orvanne::window
