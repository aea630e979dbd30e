// SPDX-License-Identifier: MIT
#include "window/widgets/opaque_backdrop.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <utility>

namespace orvanne::window {
namespace {

bool changesWhatIsBehind(QEvent::Type type) {
    switch (type) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::EnabledChange:
        case QEvent::ActivationChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::ThemeChange:
        case QEvent::ScreenChangeInternal:
            return true;
        default:
            return false;
    }
}

// Renders `widget`'s own painting, without its children, where it lies under `area` (in the
// window's coordinates) into `target`, whose top-left corner is that of `area`.
void renderUnder(QWidget& widget, const QRect& area, QPaintDevice& target,
                 QWidget::RenderFlags flags) {
    const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
    const QRect source = area.translated(-origin).intersected(widget.rect());
    if (source.isEmpty()) return;
    widget.render(&target, source.topLeft() + origin - area.topLeft(), QRegion(source), flags);
}

// Renders, back to front, every widget that paints under `control`: the window's background
// and its own painting, then at each level down to the control the siblings behind the next
// ancestor (with their children) and that ancestor itself.
void renderBehind(QWidget& control, QPaintDevice& target) {
    QWidget& window = *control.window();
    const QRect area(control.mapTo(&window, QPoint(0, 0)), control.size());
    renderUnder(window, area, target, QWidget::DrawWindowBackground);
    QList<QWidget*> chain;
    for (QWidget* w = &control; w != &window; w = w->parentWidget()) chain.prepend(w);
    for (QWidget* ahead : chain) {
        for (QObject* child : ahead->parentWidget()->children()) {
            if (child == ahead) break;
            auto* sibling = qobject_cast<QWidget*>(child);
            if (sibling == nullptr || sibling->isWindow() || sibling->isHidden()) continue;
            renderUnder(*sibling, area, target, QWidget::DrawChildren);
        }
        if (ahead != &control) renderUnder(*ahead, area, target, {});
    }
}

}  // namespace

OpaqueBackdrop::OpaqueBackdrop(QWidget& control, Painting fixedParts, PaintedBy paintedBy)
    : QObject(&control),
      control_(control),
      fixedParts_(std::move(fixedParts)),
      paintedBy_(paintedBy) {
    control_.installEventFilter(this);
}

bool OpaqueBackdrop::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        paintBackdrop();
    } else if (changesWhatIsBehind(event->type())) {
        dropCopy();
    }
    return false;
}

// The copy is taken after an ordinary paint, from the event loop: rendering other widgets from
// within a paint would nest their painting in it.
void OpaqueBackdrop::paintBackdrop() {
    if (!backdrop_.isNull()) {
        if (paintedBy_ == PaintedBy::Filter) {
            QPainter painter(&control_);
            paintOnto(painter);
        }
        return;
    }
    if (copyWanted_) return;
    copyWanted_ = true;
    QMetaObject::invokeMethod(this, &OpaqueBackdrop::takeCopy, Qt::QueuedConnection);
}

bool OpaqueBackdrop::paintOnto(QPainter& painter) const {
    if (backdrop_.isNull()) return false;
    painter.drawPixmap(0, 0, backdrop_);
    return true;
}

void OpaqueBackdrop::takeCopy() {
    if (!copyWanted_) return;
    copyWanted_ = false;
    const qreal ratio = control_.devicePixelRatioF();
    QPixmap copy((QSizeF(control_.size()) * ratio).toSize());
    copy.setDevicePixelRatio(ratio);
    // The window's background covers it all; with no alpha channel the copy is drawn as a plain
    // copy of its pixels, not blended.
    copy.fill(control_.window()->palette().color(QPalette::Window));
    renderBehind(control_, copy);
    if (fixedParts_) {
        QPainter painter(&copy);
        fixedParts_(painter);
    }
    backdrop_ = copy;
    control_.setAttribute(Qt::WA_OpaquePaintEvent);
}

void OpaqueBackdrop::dropCopy() {
    copyWanted_ = false;
    if (backdrop_.isNull()) return;
    backdrop_ = QPixmap();
    control_.setAttribute(Qt::WA_OpaquePaintEvent, false);
}

}  // namespace orvanne::window
