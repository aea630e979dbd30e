// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string_view>

class QWidget;

namespace orvanne::bench {

// The billing window's controls made as the toolkit's stock widgets of the same kinds, with the
// same captions, in the same places and stacking order, on `window` at a layout scale; each by
// its row's name.
std::map<std::string_view, QWidget*> createStockControls(QWidget& window, double layoutScale);

}  // namespace orvanne::bench
