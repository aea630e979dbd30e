// SPDX-License-Identifier: MIT
#include "startup/display_probes.h"

#include <dlfcn.h>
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
// XWayland from 23.1 announces itself by an extension of this name; older ones name their RandR
// outputs XWAYLAND0, XWAYLAND1 and so on, which newer ones do only for outputs the compositor
// leaves unnamed (mutter 48 nested names its output LVDS1).
constexpr std::string_view kXWaylandName = "XWAYLAND";

struct LibraryClose {
    void operator()(void* library) const { dlclose(library); }
};
struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct ReplyFree {
    // xcb allocates its replies with malloc.
    void operator()(void* reply) const { std::free(reply); }
};

// The Wayland client library, opened only when the compositor is asked: linked in, it would be
// loaded and bound at every start, on X too, before anything else could run. Its header's
// inline requests (getting the registry, adding a listener, destroying it) are written out
// here with the library's own entry points, as the header writes them.
class WaylandClient {
public:
    WaylandClient() : library_(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL)) {}

    bool opened() const {
        return connect_ != nullptr && disconnect_ != nullptr && roundtrip_ != nullptr &&
               marshalFlags_ != nullptr && version_ != nullptr && addListener_ != nullptr &&
               destroy_ != nullptr && registryInterface_ != nullptr;
    }

    // Whether the compositor lists `interface` among its globals; unset when it cannot be
    // asked. One round trip.
    std::optional<bool> offers(std::string_view interface) const {
        wl_display* const display = connect_(nullptr);
        if (display == nullptr) return std::nullopt;
        const std::optional<bool> offered = listedIn(*display, interface);
        disconnect_(display);
        return offered;
    }

private:
    struct Listed {
        std::string_view wanted;
        bool found = false;
    };

    static void noteGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/,
                           const char* interface, std::uint32_t /*version*/) {
        auto& listed = *static_cast<Listed*>(data);
        if (interface == listed.wanted) listed.found = true;
    }
    static void ignoreRemoval(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

    static constexpr wl_registry_listener kRegistryListener{noteGlobal, ignoreRemoval};

    std::optional<bool> listedIn(wl_display& display, std::string_view interface) const {
        auto* const displayProxy = reinterpret_cast<wl_proxy*>(&display);
        wl_proxy* const registry =
            marshalFlags_(displayProxy, WL_DISPLAY_GET_REGISTRY, registryInterface_,
                          version_(displayProxy), 0, nullptr);
        if (registry == nullptr) return std::nullopt;
        Listed listed{interface};
        // The library only reads the listener, which its interface takes as a plain pointer.
        addListener_(
            registry,
            reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&kRegistryListener)),
            &listed);
        const bool answered = roundtrip_(&display) >= 0;
        destroy_(registry);
        if (!answered) return std::nullopt;
        return listed.found;
    }

    template <typename Function>
    Function entry(const char* name) const {
        if (!library_) return nullptr;
        return reinterpret_cast<Function>(dlsym(library_.get(), name));
    }

    std::unique_ptr<void, LibraryClose> library_;
    decltype(&wl_display_connect) connect_ =
        entry<decltype(&wl_display_connect)>("wl_display_connect");
    decltype(&wl_display_disconnect) disconnect_ =
        entry<decltype(&wl_display_disconnect)>("wl_display_disconnect");
    decltype(&wl_display_roundtrip) roundtrip_ =
        entry<decltype(&wl_display_roundtrip)>("wl_display_roundtrip");
    decltype(&wl_proxy_marshal_flags) marshalFlags_ =
        entry<decltype(&wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
    decltype(&wl_proxy_get_version) version_ =
        entry<decltype(&wl_proxy_get_version)>("wl_proxy_get_version");
    decltype(&wl_proxy_add_listener) addListener_ =
        entry<decltype(&wl_proxy_add_listener)>("wl_proxy_add_listener");
    decltype(&wl_proxy_destroy) destroy_ = entry<decltype(&wl_proxy_destroy)>("wl_proxy_destroy");
    const wl_interface* registryInterface_ = entry<const wl_interface*>("wl_registry_interface");
};

bool hasXWaylandExtension(xcb_connection_t& x) {
    const std::unique_ptr<xcb_query_extension_reply_t, ReplyFree> reply(xcb_query_extension_reply(
        &x,
        xcb_query_extension(&x, static_cast<std::uint16_t>(kXWaylandName.size()),
                            kXWaylandName.data()),
        nullptr));
    return reply && reply->present != 0;
}

bool namesAnXWaylandOutput(xcb_connection_t& x, xcb_window_t root) {
    const std::unique_ptr<xcb_randr_get_screen_resources_current_reply_t, ReplyFree> resources(
        xcb_randr_get_screen_resources_current_reply(
            &x, xcb_randr_get_screen_resources_current(&x, root), nullptr));
    if (!resources) return false;
    const std::span outputs(
        xcb_randr_get_screen_resources_current_outputs(resources.get()),
        static_cast<std::size_t>(
            xcb_randr_get_screen_resources_current_outputs_length(resources.get())));
    return std::ranges::any_of(outputs, [&](xcb_randr_output_t output) {
        const std::unique_ptr<xcb_randr_get_output_info_reply_t, ReplyFree> info(
            xcb_randr_get_output_info_reply(
                &x, xcb_randr_get_output_info(&x, output, resources->config_timestamp), nullptr));
        if (!info) return false;
        const std::string_view name(
            reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
            static_cast<std::size_t>(xcb_randr_get_output_info_name_length(info.get())));
        return name.starts_with(kXWaylandName);
    });
}

}  // namespace

std::optional<bool> waylandCompositorOffers(std::string_view interface) {
    const WaylandClient wayland;
    if (!wayland.opened()) return std::nullopt;
    return wayland.offers(interface);
}

std::optional<bool> waylandCompositorDecorates() {
    return waylandCompositorOffers(kDecorationManager);
}

bool xwaylandRuns() {
    if (std::getenv("DISPLAY") == nullptr) return false;
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, XcbDisconnect> connection(
        xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* const x = connection.get();
    if (xcb_connection_has_error(x) != 0) return false;
    if (hasXWaylandExtension(*x)) return true;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (; screen.rem > 0 && screenNumber > 0; --screenNumber) xcb_screen_next(&screen);
    return screen.rem != 0 && namesAnXWaylandOutput(*x, screen.data->root);
}

}  // namespace orvanne::startup
