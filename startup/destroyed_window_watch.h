// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>

class QWindow;

namespace orvanne::startup {

// Ends the program when the window system destroys the window from outside, as `xdotool
// windowclose` does. Unlike a close request, that reaches the toolkit only as an X11 event it
// does not act on, and the program would run on with no window. Elsewhere it does nothing.
class DestroyedWindowWatch final : public QAbstractNativeEventFilter {
public:
    explicit DestroyedWindowWatch(const QWindow& window);

    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWindow& window_;
};

}  // namespace orvanne::startup
