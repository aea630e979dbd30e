// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace orvanne::window {

// The application's style, except that the letter of every access key is always underlined,
// not only while Alt is held.
class AccessKeyStyle final : public QProxyStyle {
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace orvanne::window
