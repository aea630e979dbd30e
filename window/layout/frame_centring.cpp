// SPDX-License-Identifier: MIT
#include "window/layout/frame_centring.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvanne::window {
namespace {

// Where a frame of that size goes to be centred over the area. A frame larger than the screen
// under the area's centre keeps its top-left corner, title bar included, on that screen.
QPoint centredFramePosition(const QWidget& window, QSize frameSize, QRect area) {
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    const QRect available = (screen != nullptr ? screen : window.screen())->availableGeometry();
    QRect frame(QPoint(0, 0), frameSize);
    frame.moveCenter(area.center());
    return {std::max(frame.left(), available.left()), std::max(frame.top(), available.top())};
}

// Whether the window manager has framed the window, as far as the toolkit has read the frame. A
// frame smaller than the window is none: the toolkit read it while the window manager was still
// building the frame (mutter on a loaded machine), and centring by it leaves the window far from
// the centre.
bool isFramed(const QWidget& window) {
    const QSize frame = window.frameGeometry().size();
    const QSize client = window.size();
    return frame != client && frame.width() >= client.width() && frame.height() >= client.height();
}

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

}  // namespace

ScreenCentring::ScreenCentring(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    // Where the window manager would put a new window, as a window placed by nobody lands:
    // on the monitor with the pointer, not the primary one.
    if (QScreen* pointers = QGuiApplication::screenAt(QCursor::pos())) window.setScreen(pointers);
    // Not yet made on the screen: QWidget::move() places it by its frame's top-left corner, and
    // the window manager puts the frame there.
    window.move(centredFramePosition(window, window.frameGeometry().size(),
                                     window.screen()->availableGeometry()));
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    // A window manager that frames the window moves it inside its frame; from then on the
    // frame's size is known.
    if (watched == &window_ && event->type() == QEvent::Move && !frameCentred_ &&
        isFramed(window_)) {
        frameCentred_ = true;
        window_.move(centredFramePosition(window_, window_.frameGeometry().size(),
                                          window_.screen()->availableGeometry()));
    }
    return false;
}

BoxCentring::BoxCentring(QWidget& box, const QWidget& owner)
    : QObject(&box), box_(box), owner_(owner) {
    box.installEventFilter(this);
}

bool BoxCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &box_ && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        const QWidget& ownerWindow = *owner_.window();
        const QMargins margins = frameMargins(ownerWindow);
        const QPoint frame =
            centredFramePosition(box_, box_.size().grownBy(margins), ownerWindow.frameGeometry());
        // The box is made on the screen before it shows, and QWidget::move() would then take
        // the frame it does not know yet for none: the box is placed by its client area.
        box_.setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), box_.size()));
    }
    return false;
}

}  // namespace orvanne::window
