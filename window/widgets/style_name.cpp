// SPDX-License-Identifier: MIT
#include "window/widgets/style_name.h"

#include <QLatin1String>
#include <QStyle>

namespace orvanne::window {

// Compares the name the style reports, ignoring case, so "Fusion" and "fusion" both match.
bool isFusion(const QStyle& style) {
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace orvanne::window
