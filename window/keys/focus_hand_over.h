// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

namespace orvanne::window {

// Asks the window manager itself to move the focus from a modal box that is closing to the
// window that owns it, before the box lets the keyboard go. Under XWayland the compositor, not
// the X server, decides which window's keys XWayland gets, by its own focus; and mutter, seeing
// the box lose the X focus by the program's own change, sets its focus to none until it has
// read the window's gain of it, a separate event: keys typed in that gap go to the shell and are
// lost (seen on GNOME 48). A focus change the window manager makes goes from the box to the
// window in one step, and it then ignores the program's own change, older than its own.
class FocusHandOver final {
public:
    explicit FocusHandOver(xcb_connection_t& connection);

    // No longer modal, so that the window manager focuses `owner` rather than the box; then the
    // owner activated with no time: keys typed after the closing one may have reached the window
    // manager first, and it refuses an activation older than the user's last key.
    void fromBoxToOwner(xcb_window_t box, xcb_window_t owner) const;

private:
    void sendToRoot(xcb_window_t window, xcb_atom_t type,
                    const std::array<std::uint32_t, 4>& data) const;

    xcb_connection_t& connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t state_ = XCB_ATOM_NONE;
    xcb_atom_t modal_ = XCB_ATOM_NONE;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
};

}  // namespace orvanne::window
