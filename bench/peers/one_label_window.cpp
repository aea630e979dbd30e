// SPDX-License-Identifier: MIT
#include "one_label_window.h"

#include <QKeyEvent>
#include <QLabel>

namespace orvanne::bench {

OneLabelWindow::OneLabelWindow(QSize labelSize) : label_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("One Label"));
    label_->setTextFormat(Qt::PlainText);
    label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label_->setGeometry(QRect(QPoint(16, 16), labelSize));
    setFixedSize(labelSize + QSize(32, 32));
    setFocusPolicy(Qt::StrongFocus);
}

void OneLabelWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    ++presses_;
    label_->setText(
        QStringLiteral("$%1.%2").arg(presses_ * 2).arg(presses_ % 100, 2, 10, QLatin1Char('0')));
}

}  // namespace orvanne::bench
