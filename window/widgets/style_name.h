// SPDX-License-Identifier: MIT
#pragma once

class QStyle;

namespace orvanne::window {

// Whether `style` is the toolkit's Fusion style, whose drawings the window copies or redraws
// more cheaply in a few places.
bool isFusion(const QStyle& style);

}  // namespace orvanne::window
