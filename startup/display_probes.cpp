// SPDX-License-Identifier: MIT
#include "startup/display_probes.h"

#include <wayland-client.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace orvanne::startup {
namespace {

constexpr std::string_view kDecorationManager = "zxdg_decoration_manager_v1";
// XWayland names its RandR outputs XWAYLAND0, XWAYLAND1 and so on, one a Wayland output.
constexpr std::string_view kXWaylandOutputPrefix = "XWAYLAND";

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
    // xcb allocates its replies with malloc.
    void operator()(void* reply) const { std::free(reply); }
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
    if (!registry) return std::nullopt;
    bool decorates = false;
    wl_registry_add_listener(registry.get(), &kRegistryListener, &decorates);
    if (wl_display_roundtrip(display.get()) < 0) return std::nullopt;
    return decorates;
}

bool xwaylandRuns() {
    if (std::getenv("DISPLAY") == nullptr) return false;
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, XcbDisconnect> connection(
        xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* const x = connection.get();
    if (xcb_connection_has_error(x) != 0) return false;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (; screen.rem > 0 && screenNumber > 0; --screenNumber) xcb_screen_next(&screen);
    if (screen.rem == 0) return false;
    const std::unique_ptr<xcb_randr_get_screen_resources_current_reply_t, ReplyFree> resources(
        xcb_randr_get_screen_resources_current_reply(
            x, xcb_randr_get_screen_resources_current(x, screen.data->root), nullptr));
    if (!resources) return false;
    const std::span outputs(
        xcb_randr_get_screen_resources_current_outputs(resources.get()),
        static_cast<std::size_t>(
            xcb_randr_get_screen_resources_current_outputs_length(resources.get())));
    return std::any_of(outputs.begin(), outputs.end(), [&](xcb_randr_output_t output) {
        const std::unique_ptr<xcb_randr_get_output_info_reply_t, ReplyFree> info(
            xcb_randr_get_output_info_reply(
                x, xcb_randr_get_output_info(x, output, resources->config_timestamp), nullptr));
        if (!info) return false;
        const std::string_view name(
            reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
            static_cast<std::size_t>(xcb_randr_get_output_info_name_length(info.get())));
        return name.starts_with(kXWaylandOutputPrefix);
    });
}

}  // namespace orvanne::startup
