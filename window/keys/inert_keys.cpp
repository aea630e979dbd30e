// SPDX-License-Identifier: MIT
#include "window/keys/inert_keys.h"

#include <cstdlib>
#include <memory>
#include <span>

namespace orvanne::window {
namespace {

constexpr std::uint16_t kCommandModifiers =
    XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;  // Control, Alt, Super

// Keysyms that type one visible character: Latin-1 less the blanks, and the Unicode keysyms.
bool typesAVisibleCharacter(xcb_keysym_t keysym) {
    // The bounds leave out the space (0x20), the control codes from 0x7f on and the no-break space
    // (0xa0).
    const bool latin1 = (keysym > 0x20 && keysym < 0x7f) || (keysym > 0xa0 && keysym <= 0xff);
    // A Unicode keysym is 0x1000000 plus the code point: 0x10020ac is U+20AC, the euro sign.
    const bool unicode = keysym > 0x1000020 && keysym <= 0x110ffff;
    return latin1 || unicode;
}

// Shift_L to Hyper_R, and the ISO group and level shifts and locks.
bool isModifier(xcb_keysym_t keysym) {
    return (keysym >= 0xffe1 && keysym <= 0xffee) || (keysym >= 0xfe01 && keysym <= 0xfe0f);
}

}  // namespace

bool InertKeys::isInert(xcb_connection_t& connection, const xcb_key_press_event_t& key) {
    // The mask drops the top bit, which marks an event sent by a client, so a release sent again
    // still counts as one.
    if ((key.response_type & 0x7f) == XCB_KEY_RELEASE) return true;
    // Read on the first press after forget(), at the cost of a round trip. A failed read leaves it
    // empty, so the next press tries again.
    if (mapping_.keysyms.empty()) mapping_ = readKeyboardMapping(connection);
    if (key.detail < mapping_.firstKeycode || mapping_.keysymsPerKeycode <= 0) return false;
    const auto perKeycode = static_cast<std::size_t>(mapping_.keysymsPerKeycode);
    // Each keycode has a row of perKeycode keysyms: with first keycode 8 and 7 per keycode,
    // keycode 38 starts at (38 - 8) * 7 = 210.
    const std::size_t first =
        static_cast<std::size_t>(key.detail - mapping_.firstKeycode) * perKeycode;
    if (first + perKeycode > mapping_.keysyms.size()) return false;
    const std::span<const xcb_keysym_t> keysyms(mapping_.keysyms.data() + first, perKeycode);
    bool visible = false;
    bool modifier = false;
    bool other = false;
    for (const xcb_keysym_t keysym : keysyms) {
        // Unused places in a row say nothing about the key.
        if (keysym == XCB_NO_SYMBOL) continue;
        visible = visible || typesAVisibleCharacter(keysym);
        modifier = modifier || isModifier(keysym);
        other = other || (!typesAVisibleCharacter(keysym) && !isModifier(keysym));
    }
    // Equal flags mean a key with no symbols at all, or one that mixes characters and modifiers;
    // neither is sure to be harmless to the keys after it.
    if (other || visible == modifier) return false;
    // A modifier is inert whatever else is held, but a letter with Control may be a command. Shift
    // and the locks are not in the mask, so capitals stay inert.
    return modifier || (key.state & kCommandModifiers) == 0;
}

KeyboardMapping readKeyboardMapping(xcb_connection_t& connection) {
    const xcb_setup_t* setup = xcb_get_setup(&connection);
    // Both ends count: keycodes 8 to 255 make 248.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(
            &connection, xcb_get_keyboard_mapping(&connection, setup->min_keycode, count), nullptr),
        &std::free);
    KeyboardMapping mapping;
    if (reply == nullptr) return mapping;
    const xcb_keysym_t* first = xcb_get_keyboard_mapping_keysyms(reply.get());
    // Copied, since the reply that owns the keysyms is freed on return.
    mapping.keysyms.assign(first, first + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
    mapping.firstKeycode = setup->min_keycode;
    mapping.keysymsPerKeycode = reply->keysyms_per_keycode;
    return mapping;
}

}  // namespace orvanne::window
