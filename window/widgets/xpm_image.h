// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace orvanne::window {

// The picture of the program's own XPM drawing `xpm`, read directly: one character a pixel,
// each colour "#RRGGBB" or "None". The toolkit's XPM reader parses colour names through its
// colour database and builds the picture through an indexed image, some 150,000 instructions
// for each of the icon's drawings at start-up; this takes a few thousand. Returns a null
// image for a drawing in any other form.
QImage imageFromXpm(const char* const* xpm);

}  // namespace orvanne::window
