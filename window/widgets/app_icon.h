// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace orvanne::window {

// The program's icon, a yellow smiling face, at 32 × 32 and 16 × 16 pixels.
QIcon appIcon();

}  // namespace orvanne::window
