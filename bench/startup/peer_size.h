// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

#include "window/layout/layout.h"

namespace orvanne::bench {

// The billing window's client size as designed, at 15 twips to the pixel (96 dpi, layout scale
// 1). The billing window itself is as large or, by its layout scale, a little larger.
inline QSize peerWindowSize() {
    constexpr int kTwipsPerPixel = 15;
    return {window::kClientWidth / kTwipsPerPixel, window::kClientHeight / kTwipsPerPixel};
}

}  // namespace orvanne::bench
