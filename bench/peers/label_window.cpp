// SPDX-License-Identifier: MIT
#include "label_window.h"

#include <QKeyEvent>
#include <QLabel>

namespace orvanne::bench {
namespace {

constexpr int kMargin = 16;

}  // namespace

LabelWindow::LabelWindow(QSize labelSize, int labels) {
    setWindowTitle(labels == 1 ? QStringLiteral("One Label") : QStringLiteral("Labels"));
    for (int i = 0; i < labels; ++i) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setGeometry(
            QRect(QPoint(kMargin, kMargin + i * (labelSize.height() + kMargin)), labelSize));
        labels_.push_back(label);
    }
    setFixedSize(labelSize.width() + 2 * kMargin,
                 labels * (labelSize.height() + kMargin) + kMargin);
    setFocusPolicy(Qt::StrongFocus);
}

void LabelWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    ++presses_;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const int units = presses_ * 2 + static_cast<int>(i);
        labels_[i]->setText(
            QStringLiteral("$%1.%2").arg(units).arg(presses_ % 100, 2, 10, QLatin1Char('0')));
    }
}

}  // namespace orvanne::bench
