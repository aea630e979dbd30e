// SPDX-License-Identifier: MIT
#include "window/widgets/value_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringView>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "window/widgets/opaque_backdrop.h"

namespace orvanne::window {
namespace {

// Where QLabel puts a left-aligned caption: inside the frame and the margin, past the indent,
// which for a framed label with none of its own is half an x.
QRect captionArea(const QLabel& label, int xAdvance) {
    const int margin = label.margin();
    QRect area = label.contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) indent = xAdvance / 2 - margin;
    area.setLeft(area.left() + std::max(indent, 0));
    return area;
}

// A border as a style draws it for one size, line width, state, palette and scale. The
// window's result labels are mostly of one size, so the border drawn for one serves the next.
// The style is known by its name, which a style made later in the place of a deleted one cannot
// share unless it draws the same.
struct DrawnBorder {
    QString style;
    QSize size;
    int lineWidth = 0;
    int midLineWidth = 0;
    int frameShape = 0;
    QStyle::State state;
    qint64 palette = 0;
    QPalette::ColorGroup group = QPalette::Active;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    qreal ratio = 1;
    QImage image;

    bool isOf(const DrawnBorder& other) const {
        return style == other.style && size == other.size && lineWidth == other.lineWidth &&
               midLineWidth == other.midLineWidth && frameShape == other.frameShape &&
               state == other.state && palette == other.palette && group == other.group &&
               direction == other.direction && qFuzzyCompare(ratio, other.ratio);
    }
};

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
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), owned.size());
    option.lineWidth = qRound(option.lineWidth * toDevice.m11());
    option.midLineWidth = qRound(option.midLineWidth * toDevice.m11());
    const DrawnBorder wanted{style()->name(),
                             owned.size(),
                             option.lineWidth,
                             option.midLineWidth,
                             static_cast<int>(option.frameShape),
                             option.state,
                             option.palette.cacheKey(),
                             option.palette.currentColorGroup(),
                             option.direction,
                             toDevice.m11(),
                             {}};
    static DrawnBorder last;
    if (last.image.isNull() || !last.isOf(wanted)) {
        QImage frame(owned.size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        {
            QPainter onFrame(&frame);
            style()->drawControl(QStyle::CE_ShapedFrame, &option, &onFrame, this);
        }
        frame.setDevicePixelRatio(toDevice.m11());
        last = wanted;
        last.image = frame;
    }
    painter.drawImage(toDevice.inverted().map(QPointF(owned.topLeft())), last.image);
}

// QLabel takes the direction of plain text from its first strong character: a caption with
// Arabic letters would run right to left and sit at the right, beside a tax of digits alone at
// the left.
void ValueLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_->paintOnto(painter)) drawWholeFrame(painter);
    const QString shown = text();
    if (shown.isEmpty()) return;
    const FontFacts& facts = fontFacts();
    const QRect area = captionArea(*this, facts.xAdvance);
    if (isEnabled() && isOneLineIn(facts.ownFont, shown)) {
        drawOneLine(painter, area, shown, facts);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(
        &painter, area,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute | Qt::TextForceLeftToRight,
        option.palette, isEnabled(), shown, foregroundRole());
}

void ValueLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fontFacts_.reset();
    QLabel::changeEvent(event);
}

bool ValueLabel::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) fontFacts_.reset();
    return QLabel::event(event);
}

const ValueLabel::FontFacts& ValueLabel::fontFacts() {
    if (!fontFacts_) {
        const QFontMetricsF metrics(font(), this);
        fontFacts_ =
            FontFacts{QRawFont::fromFont(font()), metrics.ascent(),
                      metrics.ascent() + metrics.descent(), fontMetrics().horizontalAdvance(u'x')};
    }
    return *fontFacts_;
}

bool ValueLabel::isOneLineIn(const QRawFont& font, QStringView text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t character = text[at].unicode();
        if (QChar::isHighSurrogate(character) && at + 1 < text.size() &&
            QChar::isLowSurrogate(text[at + 1].unicode())) {
            character = QChar::surrogateToUcs4(text[at].unicode(), text[at + 1].unicode());
            ++at;
        }
        if (character < u' ' || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator || !font.supportsCharacter(character)) {
            return false;
        }
    }
    return true;
}

// The text where the style puts it: the line as high as the font's ascent and descent, centred
// in the area, its baseline at the ascent below the line's top, in the palette's colour for the
// text; clipped to the label's contents, which a text too long for it would cross.
void ValueLabel::drawOneLine(QPainter& painter, const QRect& area, const QString& text,
                             const FontFacts& facts) const {
    const qreal lineTop = area.top() + (area.height() - facts.lineHeight) / 2;
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setClipRect(contentsRect(), Qt::IntersectClip);
    painter.drawText(QPointF(area.left(), lineTop + facts.ascent), text);
}

}  // namespace orvanne::window
