// SPDX-License-Identifier: MIT
#include "window/widgets/panel_copies.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTransform>
#include <cmath>

#include "window/widgets/style_name.h"

namespace orvanne::window {
namespace {

// A few states (focused or not, the window active or not) for each line edit.
constexpr std::size_t kCopiesKept = 8;

bool isWhole(qreal value) { return qFuzzyCompare(value, std::round(value)); }

// Unscaled and moved by whole pixels, with nothing blended differently: the copy's pixels land
// where the style would have drawn them, and blend as they would have.
bool landsOnWholePixels(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const QTransform transform = painter.deviceTransform();
    return device != nullptr && qFuzzyCompare(device->devicePixelRatio(), 1.0) &&
           transform.type() <= QTransform::TxTranslate && isWhole(transform.dx()) &&
           isWhole(transform.dy()) &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.opacity() >= 1.0;
}

// A line edit of its own: Fusion leaves the panel of one inside a spin box or a combo box to them.
bool isOwnLineEdit(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) == nullptr) return false;
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(parent) == nullptr &&
           qobject_cast<const QComboBox*>(parent) == nullptr;
}

}  // namespace

bool PanelCopies::draw(const QStyle& style, const QStyleOption& option, QPainter& painter,
                       const QWidget* widget) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    if (frame == nullptr || frame->rect.isEmpty() || !isFusion(style) || !isOwnLineEdit(widget) ||
        !landsOnWholePixels(painter)) {
        return false;
    }
    painter.drawPixmap(frame->rect.topLeft(), copyOf(style, *frame, widget));
    return true;
}

bool PanelCopies::Copy::isOf(const QStyleOptionFrame& frame) const {
    return size == frame.rect.size() && state == frame.state &&
           palette == frame.palette.cacheKey() && group == frame.palette.currentColorGroup() &&
           direction == frame.direction && lineWidth == frame.lineWidth &&
           features == static_cast<int>(frame.features);
}

const QPixmap& PanelCopies::copyOf(const QStyle& style, const QStyleOptionFrame& frame,
                                   const QWidget* widget) {
    for (const Copy& copy : copies_) {
        if (copy.isOf(frame)) return copy.pixmap;
    }
    QPixmap pixmap(frame.rect.size());
    pixmap.fill(Qt::transparent);
    QStyleOptionFrame atOrigin(frame);
    atOrigin.rect.moveTo(0, 0);
    {
        QPainter onCopy(&pixmap);
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &atOrigin, &onCopy, widget);
    }
    if (copies_.size() == kCopiesKept) copies_.erase(copies_.begin());
    copies_.push_back({frame.rect.size(), frame.state, frame.palette.cacheKey(),
                       frame.palette.currentColorGroup(), frame.direction, frame.lineWidth,
                       static_cast<int>(frame.features), pixmap});
    return copies_.back().pixmap;
}

}  // namespace orvanne::window
