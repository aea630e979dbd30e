// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

#include <QGuiApplication>

namespace orvanne::window {

// The toolkit's own connection to the X server; null elsewhere than on X11.
inline xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace orvanne::window
