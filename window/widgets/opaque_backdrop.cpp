// SPDX-License-Identifier: MIT
#include "window/widgets/opaque_backdrop.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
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

// The window's backing store image that `painter` paints into, or none when it paints
// elsewhere (a QWidget::grab(), a store that is not an image).
const QImage* backingStoreImage(const QWidget& control, const QPainter& painter) {
    QBackingStore* store = control.window()->backingStore();
    const QPaintEngine* engine = painter.paintEngine();
    if (store == nullptr || engine == nullptr) return nullptr;
    QPaintDevice* device = store->paintDevice();
    if (device == nullptr || engine->paintDevice() != device ||
        device->devType() != QInternal::Image) {
        return nullptr;
    }
    return static_cast<const QImage*>(device);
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
        // One rectangle over it all; a region of several that covers it is rare, and the
        // copy then waits for the next paint, without allocating a region for each paint.
        const QRegion& painted = static_cast<QPaintEvent*>(event)->region();
        wholePaint_ = painted.rectCount() == 1 && painted.boundingRect().contains(control_.rect());
        if (paintedBy_ == PaintedBy::Filter && (!backdrop_.isNull() || wholePaint_)) {
            QPainter painter(&control_);
            paintOnto(painter);
        }
    } else if (changesWhatIsBehind(event->type()) || activationRecolours(event->type())) {
        dropCopy();
    }
    return false;
}

// Each control hears of its window's activation as WindowActivate, not ActivationChange; where
// the window has other colours when inactive (the GTK 3 theme of Qt 6.8), it repaints all that
// lies behind the control, and the copy taken before the activation is stale.
bool OpaqueBackdrop::activationRecolours(QEvent::Type type) const {
    if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) return false;
    return !control_.window()->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

bool OpaqueBackdrop::paintOnto(QPainter& painter) {
    if (backdrop_.isNull() && !(wholePaint_ && takeCopy(painter))) return false;
    // The copy holds the store's own pixels, put back as they are rather than blended.
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(backdropOrigin_, backdrop_);
    painter.setCompositionMode(mode);
    return true;
}

// Copies the store's pixels that the control covers, whole pixels at a fractional scale, so
// that the copy painted back lands on the very pixels it came from.
bool OpaqueBackdrop::takeCopy(const QPainter& painter) {
    const QImage* store = backingStoreImage(control_, painter);
    if (store == nullptr) return false;
    const QTransform toStore = painter.deviceTransform();
    const QRect pixels =
        toStore.mapRect(QRectF(control_.rect())).toAlignedRect().intersected(store->rect());
    if (pixels.isEmpty() || toStore.isRotating()) return false;
    const qreal ratio = toStore.m11();
    QImage copy = store->copy(pixels);
    copy.setDevicePixelRatio(ratio);
    if (fixedParts_) {
        // The store's own transform, moved by whole pixels, on a copy of the store's scale: the
        // style snaps lines to pixels by it, so the fixed parts land on the same pixels there.
        QPainter onCopy(&copy);
        onCopy.setWorldTransform(toStore *
                                 QTransform::fromTranslate(-pixels.left(), -pixels.top()) *
                                 QTransform::fromScale(1 / ratio, 1 / ratio));
        fixedParts_(onCopy);
    }
    backdropOrigin_ = toStore.inverted().map(QPointF(pixels.topLeft()));
    backdrop_ = std::move(copy);
    control_.setAttribute(Qt::WA_OpaquePaintEvent);
    return true;
}

void OpaqueBackdrop::dropCopy() {
    if (backdrop_.isNull()) return;
    backdrop_ = QImage();
    control_.setAttribute(Qt::WA_OpaquePaintEvent, false);
    // A whole paint of its own, with what lies behind, takes the next copy.
    control_.update();
}

}  // namespace orvanne::window
