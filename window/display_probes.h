// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace orvanne::window {

// Whether the Wayland compositor of WAYLAND_DISPLAY offers server-side title bars: it lists the
// xdg-decoration manager among its globals. Unset when no compositor answers. One round trip.
std::optional<bool> waylandCompositorDecorates();

// Whether the X server of DISPLAY is an XWayland (it has the XWAYLAND extension): false when
// DISPLAY is unset or names no server that answers, or another X server. One round trip.
bool xwaylandRuns();

}  // namespace orvanne::window
