// SPDX-License-Identifier: MIT
#include "window/widgets/access_key_style.h"

namespace orvanne::window {

int AccessKeyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void AccessKeyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelLineEdit && option != nullptr && painter != nullptr &&
        panels_.draw(*baseStyle(), *option, *painter, widget)) {
        return;
    }
    if (element == PE_FrameGroupBox && option != nullptr && painter != nullptr &&
        groupFrame_.draw(*baseStyle(), *option, *painter, widget)) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace orvanne::window
