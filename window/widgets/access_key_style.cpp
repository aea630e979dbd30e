// SPDX-License-Identifier: MIT
#include "window/widgets/access_key_style.h"

namespace orvanne::window {

int AccessKeyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace orvanne::window
