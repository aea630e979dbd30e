// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

#include <vector>

namespace orvanne::window {

// The X server's keyboard mapping: each keycode's keysyms, from the first keycode on, empty
// where it cannot be read.
struct KeyboardMapping {
    xcb_keycode_t firstKeycode = 0;
    int keysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> keysyms;
};

KeyboardMapping readKeyboardMapping(xcb_connection_t& connection);

// Which X keys set off nothing but typing, from the X server's keyboard mapping: a release, a
// modifier's press, and the press of a key whose every symbol types a visible character, with
// no Control, Alt or Super held. Such a key can neither open a box nor take the keyboard
// anywhere, so the keys after it need not wait until it has acted. Any other key, or any key
// while the mapping cannot be read, may set off more.
class InertKeys {
public:
    bool isInert(xcb_connection_t& connection, const xcb_key_press_event_t& key);
    // The mapping is read again when next needed. A client of the keyboard extension, as the
    // toolkit is, hears of no change to it, so it is read again for each burst of keys.
    void forget() { mapping_.keysyms.clear(); }

private:
    KeyboardMapping mapping_;
};

}  // namespace orvanne::window
