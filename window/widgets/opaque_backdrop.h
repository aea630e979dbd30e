// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPixmap>
#include <functional>

class QPainter;
class QWidget;

namespace orvanne::window {

// Lets a control that leaves part of its rectangle to what lies behind it (a rounded frame's
// corners, a label's background) repaint alone, without the frame and the captions behind it
// painting and shaping their text again each time it changes. Once it has been painted over
// them as usual, a copy of what they painted beneath it is taken and the control is marked
// opaque; from then on each of its paints starts with that copy, so every pixel comes out as
// before. A change of size, place, style, palette, font, state, direction, theme or screen
// drops the copy, and the next paint is an ordinary one again. What lies behind the control
// must change only through those: its frame and the captions behind it are fixed. A control
// can hand over the parts of its own painting that never change (a label's border), to be
// painted once into the copy, and can paint the copy itself with the painter of its own paint,
// which saves opening a second painter on it each time.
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

    // Paints the copy, if there is one, and says whether it did: whether it holds the fixed
    // parts for this paint.
    bool paintOnto(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintBackdrop();
    void takeCopy();
    void dropCopy();

    QWidget& control_;
    Painting fixedParts_;
    PaintedBy paintedBy_;
    QPixmap backdrop_;
    bool copyWanted_ = false;
};

}  // namespace orvanne::window
