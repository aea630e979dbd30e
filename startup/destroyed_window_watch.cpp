// SPDX-License-Identifier: MIT
#include "startup/destroyed_window_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QWindow>
#include <cstdint>
#include <cstdio>

namespace orvanne::startup {
namespace {

// The top bit of an event's type marks one sent by another client.
constexpr std::uint8_t kEventTypeMask = 0x7f;

}  // namespace

DestroyedWindowWatch::DestroyedWindowWatch(const QWindow& window) : window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & kEventTypeMask) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_.handle() == nullptr || destroyed->window != window_.winId()) {
        return false;
    }
    std::fputs("orvanne: the window was destroyed by the window system; ending\n", stderr);
    QCoreApplication::exit(0);
    return true;
}

}  // namespace orvanne::startup
