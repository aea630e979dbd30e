// SPDX-License-Identifier: MIT
#include "window/widgets/value_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "window/widgets/opaque_backdrop.h"

namespace orvanne::window {
namespace {

// Where QLabel puts a left-aligned caption: inside the frame and the margin, past the indent,
// which for a framed label with none of its own is half an x.
QRect captionArea(const QLabel& label) {
    const int margin = label.margin();
    QRect area = label.contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) {
        indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    }
    area.setLeft(area.left() + std::max(indent, 0));
    return area;
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent)
    : QLabel(parent),
      backdrop_(new OpaqueBackdrop(
          *this, [this](QPainter& painter) { drawFrame(&painter); },
          OpaqueBackdrop::PaintedBy::Control)) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

// QLabel takes the direction of plain text from its first strong character: a caption with
// Arabic letters would run right to left and sit at the right, beside a tax of digits alone at
// the left.
void ValueLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_->paintOnto(painter)) drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(
        &painter, captionArea(*this),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute | Qt::TextForceLeftToRight,
        option.palette, isEnabled(), text(), foregroundRole());
}

}  // namespace orvanne::window
