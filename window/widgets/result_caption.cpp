// SPDX-License-Identifier: MIT
#include "window/widgets/result_caption.h"

namespace orvanne::window {

ResultCaption::ResultCaption(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(caption);
}

}  // namespace orvanne::window
