// SPDX-License-Identifier: MIT
#include "window/widgets/app_icon.h"

#include <QPixmap>

#include "window/widgets/xpm_image.h"

// The drawings are XPM text, which is C: compiling them in spares the start-up a resource
// lookup and the image plugins a file name would wake, and reading them directly spares it the
// toolkit's general XPM reader.
#include "window/widgets/icons/orvanne-16.xpm"
#include "window/widgets/icons/orvanne-32.xpm"

namespace orvanne::window {

QIcon appIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(imageFromXpm(orvanne_32)));
    icon.addPixmap(QPixmap::fromImage(imageFromXpm(orvanne_16)));
    return icon;
}

}  // namespace orvanne::window
