// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace orvanne::startup {

// Whether the Wayland compositor of WAYLAND_DISPLAY lists a global of `interface` (its name, as
// "wl_compositor"). Unset when no compositor answers, or the Wayland client library cannot be
// opened. One round trip.
std::optional<bool> waylandCompositorOffers(std::string_view interface);

// Whether the Wayland compositor of WAYLAND_DISPLAY offers server-side title bars: it lists the
// xdg-decoration manager among its globals. Unset when no compositor answers. One round trip.
std::optional<bool> waylandCompositorDecorates();

// Whether the X server of DISPLAY is an XWayland (it has XWayland's extension, or its RandR
// outputs carry XWayland's names): false when DISPLAY is unset or names no server that
// answers, or another X server. A round trip for the extension; on an older XWayland or another
// server, one for the screen and one for each of its outputs.
bool xwaylandRuns();

}  // namespace orvanne::startup
