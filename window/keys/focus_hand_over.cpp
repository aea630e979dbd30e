// SPDX-License-Identifier: MIT
#include "window/keys/focus_hand_over.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace orvanne::window {
namespace {

// The window manager's sources of a request: this one comes from the program itself.
constexpr std::uint32_t kFromApplication = 1;
// First data word of a _NET_WM_STATE request: 0 takes the state away, 1 would add it.
constexpr std::uint32_t kRemoveState = 0;

// xcb allocates each reply with malloc and leaves it to the caller, so free() and not delete must
// release it.
struct ReplyFree {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_intern_atom_cookie_t askAtom(xcb_connection_t& connection, std::string_view name) {
    return xcb_intern_atom(&connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

// Waits for the reply. A failed request gives XCB_ATOM_NONE, which makes fromBoxToOwner() do
// nothing.
xcb_atom_t atomOf(xcb_connection_t& connection, xcb_intern_atom_cookie_t cookie) {
    const std::unique_ptr<xcb_intern_atom_reply_t, ReplyFree> reply(
        xcb_intern_atom_reply(&connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

FocusHandOver::FocusHandOver(xcb_connection_t& connection) : connection_(connection) {
    if (const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(&connection)).data)
        root_ = screen->root;
    // Asked together: one round trip.
    const auto state = askAtom(connection, "_NET_WM_STATE");
    const auto modal = askAtom(connection, "_NET_WM_STATE_MODAL");
    const auto active = askAtom(connection, "_NET_ACTIVE_WINDOW");
    state_ = atomOf(connection, state);
    modal_ = atomOf(connection, modal);
    activeWindow_ = atomOf(connection, active);
}

void FocusHandOver::fromBoxToOwner(xcb_window_t box, xcb_window_t owner) const {
    // Without the root or any one of the atoms neither request goes out, so the pair is never half
    // sent.
    if (root_ == XCB_WINDOW_NONE || state_ == XCB_ATOM_NONE || modal_ == XCB_ATOM_NONE ||
        activeWindow_ == XCB_ATOM_NONE) {
        return;
    }
    // The order matters: while the box still counts as modal, the window manager may give the
    // focus back to it instead of the owner.
    sendToRoot(box, state_, {kRemoveState, modal_, 0, kFromApplication});
    // The third word names the requester's own active window, here the box.
    sendToRoot(owner, activeWindow_, {kFromApplication, XCB_CURRENT_TIME, box, 0});
}

// As a window manager reads a client's requests (EWMH): a client message to the root window.
void FocusHandOver::sendToRoot(xcb_window_t window, xcb_atom_t type,
                               const std::array<std::uint32_t, 4>& data) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    // Fills four of the five data words; the fifth stays zero from the initialisation above.
    std::memcpy(message.data.data32, data.data(), sizeof(data));
    std::array<char, 32> bytes{};
    static_assert(sizeof(message) == bytes.size());
    std::memcpy(bytes.data(), &message, sizeof(message));
    // With this mask the event goes to the clients that selected either substructure event on the
    // root, as a window manager does. It is only queued here: TypeAhead::boxClosing() flushes it
    // together with its own focus change.
    xcb_send_event(&connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   bytes.data());
}

}  // namespace orvanne::window
