// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace orvanne::window {

// Keeps the main window's frame centred on its screen's free area: the monitor with the pointer
// where there are several, as a window manager puts a new window. The window is centred when
// made, by its own size; the frame a window manager adds is known only once the window is mapped
// and the window manager has said its extents (_NET_FRAME_EXTENTS on X11), so the window is
// centred once more then, frame included, and after that stays where the user moves it. Owned
// by the window.
class ScreenCentring final : public QObject {
    Q_OBJECT

public:
    explicit ScreenCentring(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool frameCentred_ = false;
};

// Centres a message box's frame over its owner's frame each time the box shows or takes a new
// size, before it is mapped, so that it never jumps. The box's frame is taken to have its
// owner's borders and title bar: the window managers of Debian 12's desktops frame a dialog as
// they frame its window, and the box's own frame is known only after it is mapped. Owned by
// the box.
class BoxCentring final : public QObject {
    Q_OBJECT

public:
    BoxCentring(QWidget& box, const QWidget& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& box_;
    const QWidget& owner_;
};

}  // namespace orvanne::window
