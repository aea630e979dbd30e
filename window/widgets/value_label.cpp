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

// The device's pixels that the window lets the label paint: each edge rounded to the nearest
// pixel.
QRect ownedPixels(const QWidget& label, const QTransform& toDevice) {
    const QRectF area = toDevice.mapRect(QRectF(label.rect()));
    return {QPoint(qRound(area.left()), qRound(area.top())),
            QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1)};
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent)
    : QLabel(parent),
      backdrop_(new OpaqueBackdrop(
          *this, [this](QPainter& painter) { drawWholeFrame(painter); },
          OpaqueBackdrop::PaintedBy::Control)) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

// At a fractional scale a label rarely starts or ends on a whole pixel. The style, given the
// label's own size, rounds its border to whole pixels from the label's start and can put the
// bottom or right line just past the pixels the label may paint, where it is lost (a stock
// QLabel loses it too). The border is drawn instead as the style draws it for exactly the pixels
// the label owns, with its lines as wide as the scale makes them: whole at every scale.
void ValueLabel::drawWholeFrame(QPainter& painter) {
    const QTransform toDevice = painter.deviceTransform();
    const QRect owned = ownedPixels(*this, toDevice);
    QImage frame(owned.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = frame.rect();
    option.lineWidth = qRound(option.lineWidth * toDevice.m11());
    option.midLineWidth = qRound(option.midLineWidth * toDevice.m11());
    {
        QPainter onFrame(&frame);
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &onFrame, this);
    }
    frame.setDevicePixelRatio(toDevice.m11());
    painter.drawImage(toDevice.inverted().map(QPointF(owned.topLeft())), frame);
}

// QLabel takes the direction of plain text from its first strong character: a caption with
// Arabic letters would run right to left and sit at the right, beside a tax of digits alone at
// the left.
void ValueLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_->paintOnto(painter)) drawWholeFrame(painter);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(
        &painter, captionArea(*this),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute | Qt::TextForceLeftToRight,
        option.palette, isEnabled(), text(), foregroundRole());
}

}  // namespace orvanne::window
