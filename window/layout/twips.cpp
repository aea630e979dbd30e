// SPDX-License-Identifier: MIT
#include "window/layout/twips.h"

#include <cmath>

namespace orvanne::window {
namespace {

constexpr double kTwipsPerInch = 1440.0;

int toPixel(int twips, double pixelsPerTwip) {
    return static_cast<int>(std::lround(twips * pixelsPerTwip));
}

}  // namespace

TwipScale::TwipScale(double logicalDpiX, double logicalDpiY, double layoutScale)
    : pixelsPerTwipX_(logicalDpiX / kTwipsPerInch * layoutScale),
      pixelsPerTwipY_(logicalDpiY / kTwipsPerInch * layoutScale),
      layoutScale_(layoutScale) {}

QRect TwipScale::toPixels(const TwipRect& rect) const {
    return {toPixel(rect.left, pixelsPerTwipX_), toPixel(rect.top, pixelsPerTwipY_),
            toPixel(rect.width, pixelsPerTwipX_), toPixel(rect.height, pixelsPerTwipY_)};
}

QSize TwipScale::toPixels(int widthTwips, int heightTwips) const {
    return {toPixel(widthTwips, pixelsPerTwipX_), toPixel(heightTwips, pixelsPerTwipY_)};
}

}  // namespace orvanne::window
