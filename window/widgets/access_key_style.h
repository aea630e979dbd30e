// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

#include "window/widgets/group_frame.h"
#include "window/widgets/panel_copies.h"

namespace orvanne::window {

// The application's style, except that the letter of every access key is always underlined,
// not only while Alt is held; a line edit's panel is drawn from a copy where it can be
// (PanelCopies), and a group box's frame without the image plugins (GroupFrame).
class AccessKeyStyle final : public QProxyStyle {
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    mutable PanelCopies panels_;
    mutable GroupFrame groupFrame_;
};

}  // namespace orvanne::window
