// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <functional>

class QPainter;
class QWidget;

namespace orvanne::window {

// Lets a control that leaves part of its rectangle to what lies behind it (a rounded frame's
// corners, a label's background) repaint alone, without the frame and the captions behind it
// painting and shaping their text again each time it changes. At its first paint over them, the
// pixels they have just painted beneath it are copied from the window's backing store, in the
// store's own pixels, and the control is marked opaque; from then on each of its paints starts
// with that copy, so every pixel comes out as before at any scale, fractional ones included. A
// change of size, place, style, palette, font, state, direction, theme or screen drops the copy,
// and the next whole paint takes a new one. What lies behind the control must change only
// through those: its frame and the captions behind it are fixed. A control can hand over the
// parts of its own painting that never change (a label's border), to be painted once onto the
// copy, and can paint the copy itself with the painter of its own paint, which saves opening a
// second painter on it each time.
class OpaqueBackdrop final : public QObject {
public:
    using Painting = std::function<void(QPainter&)>;

    // Who paints the copy at the start of each of the control's paints.
    enum class PaintedBy { Filter, Control };

    // Owned by `control`. `fixedParts` paints, onto the copy, what the control then leaves out
    // of its own paint while it holds them. A control that paints the copy itself calls
    // `paintOnto` first thing in each paint.
    explicit OpaqueBackdrop(QWidget& control, Painting fixedParts = {},
                            PaintedBy paintedBy = PaintedBy::Filter);

    // Paints the copy, taking it first if this paint can, and says whether it did: whether it
    // holds the fixed parts for this paint.
    bool paintOnto(QPainter& painter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool activationRecolours(QEvent::Type type) const;
    bool takeCopy(const QPainter& painter);
    void dropCopy();

    QWidget& control_;
    Painting fixedParts_;
    PaintedBy paintedBy_;
    QImage backdrop_;
    // Where the copy's top-left pixel lies in the control's coordinates.
    QPointF backdropOrigin_;
    // Whether the paint under way covers the whole control, so that all that lies behind it has
    // just been painted in the backing store.
    bool wholePaint_ = false;
};

}  // namespace orvanne::window
