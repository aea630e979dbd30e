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
// painted once into the copy.
class OpaqueBackdrop final : public QObject {
public:
    using Painting = std::function<void(QPainter&)>;

    // Owned by `control`. `fixedParts` paints, onto the copy, what the control then leaves out
    // of its own paint while `holdsFixedParts()`.
    explicit OpaqueBackdrop(QWidget& control, Painting fixedParts = {});

    // Whether the paint under way began with the copy, the fixed parts in it.
    bool holdsFixedParts() const { return !backdrop_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintBackdrop();
    void takeCopy();
    void dropCopy();

    QWidget& control_;
    Painting fixedParts_;
    QPixmap backdrop_;
    bool copyWanted_ = false;
};

}  // namespace orvanne::window
