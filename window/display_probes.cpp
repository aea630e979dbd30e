// SPDX-License-Identifier: MIT
#include "window/display_probes.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace orvanne::window {
namespace {

constexpr std::string_view kDecorationManager = "zxdg_decoration_manager_v1";
constexpr std::string_view kXWaylandExtension = "XWAYLAND";

struct DisplayDisconnect {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};
struct RegistryDestroy {
    void operator()(wl_registry* registry) const { wl_registry_destroy(registry); }
};
struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct ReplyFree {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT: xcb's replies are malloc'ed
};

void noteGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/,
                const char* interface, std::uint32_t /*version*/) {
    if (interface == kDecorationManager) *static_cast<bool*>(data) = true;
}
void ignoreRemoval(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{noteGlobal, ignoreRemoval};

}  // namespace

std::optional<bool> waylandCompositorDecorates() {
    const std::unique_ptr<wl_display, DisplayDisconnect> display(wl_display_connect(nullptr));
    if (!display) return std::nullopt;
    const std::unique_ptr<wl_registry, RegistryDestroy> registry(
        wl_display_get_registry(display.get()));
    bool decorates = false;
    wl_registry_add_listener(registry.get(), &kRegistryListener, &decorates);
    if (wl_display_roundtrip(display.get()) < 0) return std::nullopt;
    return decorates;
}

bool xwaylandRuns() {
    if (std::getenv("DISPLAY") == nullptr) return false;
    const std::unique_ptr<xcb_connection_t, XcbDisconnect> connection(
        xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) return false;
    const auto cookie = xcb_query_extension(connection.get(),
                                            static_cast<std::uint16_t>(kXWaylandExtension.size()),
                                            kXWaylandExtension.data());
    const std::unique_ptr<xcb_query_extension_reply_t, ReplyFree> reply(
        xcb_query_extension_reply(connection.get(), cookie, nullptr));
    return reply && reply->present != 0;
}

}  // namespace orvanne::window
