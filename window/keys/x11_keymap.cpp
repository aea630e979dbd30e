// SPDX-License-Identifier: MIT
#include "window/keys/x11_keymap.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <memory>

#include "window/keys/x11_connection.h"

namespace orvanne::window {
namespace {

// The core key state: the eight real modifiers, then the group in bits 13 and 14.
constexpr std::uint16_t kRealModifiers = 0xff;
constexpr int kGroupShift = 13;
constexpr std::uint16_t kGroupBits = 0x3;
constexpr std::uint16_t kLockMask = XCB_MOD_MASK_LOCK;

struct ContextFree {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapFree {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateFree {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using Keymap = std::unique_ptr<xkb_keymap, KeymapFree>;
using State = std::unique_ptr<xkb_state, StateFree>;

// Read afresh each time: the map changes whenever the user picks other layouts, and it is only
// read for the few keys that need it.
Keymap currentKeymap() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr ||
        xkb_x11_setup_xkb_extension(
            connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr) == 0) {
        return nullptr;
    }
    const std::unique_ptr<xkb_context, ContextFree> context(
        xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    const std::int32_t keyboard = xkb_x11_get_core_keyboard_device_id(connection);
    if (context == nullptr || keyboard < 0) return nullptr;
    return Keymap(xkb_x11_keymap_new_from_device(context.get(), connection, keyboard,
                                                 XKB_KEYMAP_COMPILE_NO_FLAGS));
}

State stateOf(xkb_keymap& keymap, std::uint32_t coreState) {
    State state(xkb_state_new(&keymap));
    if (state != nullptr) {
        const auto group = static_cast<xkb_layout_index_t>((coreState >> kGroupShift) & kGroupBits);
        xkb_state_update_mask(state.get(), coreState & kRealModifiers, 0, 0, 0, 0, group);
    }
    return state;
}

bool isLatin1(xkb_keysym_t symbol) { return symbol <= 0xff; }

xkb_keysym_t onlySymbol(xkb_keymap& keymap, xkb_keycode_t code, xkb_layout_index_t group,
                        xkb_level_index_t level) {
    const xkb_keysym_t* symbols = nullptr;
    return xkb_keymap_key_get_syms_by_level(&keymap, code, group, level, &symbols) == 1
               ? symbols[0]
               : XKB_KEY_NoSymbol;
}

// Whether a key of a group before `group` gives `symbol` unshifted: the letter then belongs to
// that key, and the toolkit gives it to no other.
bool givenOnAnEarlierGroup(xkb_keymap& keymap, xkb_keysym_t symbol, xkb_layout_index_t group,
                           std::uint32_t coreState) {
    for (xkb_layout_index_t earlier = 0; earlier < group; ++earlier) {
        const std::uint32_t unshifted = (coreState & kLockMask) | (earlier << kGroupShift);
        const State state = stateOf(keymap, unshifted);
        if (state == nullptr) return true;
        for (xkb_keycode_t code = xkb_keymap_min_keycode(&keymap);
             code < xkb_keymap_max_keycode(&keymap); ++code) {
            if (xkb_state_key_get_one_sym(state.get(), code) == symbol) return true;
        }
    }
    return false;
}

xkb_keysym_t latinSymbolOnAnotherGroup(xkb_keymap& keymap, xkb_keycode_t code,
                                       std::uint32_t coreState) {
    const State state = stateOf(keymap, coreState);
    if (state == nullptr) return XKB_KEY_NoSymbol;
    const xkb_layout_index_t active = xkb_state_key_get_layout(state.get(), code);
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(&keymap, code);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        if (group == active) continue;
        const xkb_keysym_t symbol =
            onlySymbol(keymap, code, group, xkb_state_key_get_level(state.get(), code, group));
        if (symbol == XKB_KEY_NoSymbol || !isLatin1(symbol)) continue;
        return givenOnAnEarlierGroup(keymap, symbol, group, coreState) ? XKB_KEY_NoSymbol : symbol;
    }
    return XKB_KEY_NoSymbol;
}

// Qt's keys are the upper-case letters.
Qt::Key qtKeyOf(xkb_keysym_t latin1) {
    const xkb_keysym_t upper = xkb_keysym_to_upper(latin1);
    return static_cast<Qt::Key>(isLatin1(upper) ? upper : latin1);
}

bool isDeadKeyOrCompose(xkb_keysym_t symbol) {
    return (symbol >= XKB_KEY_dead_grave && symbol <= XKB_KEY_dead_longsolidusoverlay) ||
           symbol == XKB_KEY_Multi_key;
}

bool isModifierKey(xkb_keysym_t symbol) {
    return (symbol >= XKB_KEY_Shift_L && symbol <= XKB_KEY_Hyper_R) ||
           (symbol >= XKB_KEY_ISO_Lock && symbol <= XKB_KEY_ISO_Last_Group_Lock);
}

bool typesACharacter(xkb_state& state, xkb_keycode_t code) {
    std::array<char, 8> text{};
    if (xkb_state_key_get_utf8(&state, code, text.data(), text.size()) <= 0) return false;
    // Return, Tab, Esc and Backspace give control characters.
    return static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7f;
}

bool commandModifierHeld(xkb_state& state) {
    for (const char* name : {XKB_MOD_NAME_CTRL, XKB_MOD_NAME_ALT, XKB_MOD_NAME_LOGO}) {
        if (xkb_state_mod_name_is_active(&state, name, XKB_STATE_MODS_EFFECTIVE) > 0) return true;
    }
    return false;
}

}  // namespace

std::optional<QKeyCombination> latinKeyOnAnotherGroup(const QKeyEvent& key) {
    // Only a letter of another script can stand for a Latin one; reading the map costs millions
    // of instructions, too much for Alt, Return or Esc.
    if (key.key() <= 0xff || key.key() >= Qt::Key_Escape || key.nativeScanCode() == 0) {
        return std::nullopt;
    }
    const Keymap keymap = currentKeymap();
    if (keymap == nullptr) return std::nullopt;
    const xkb_keysym_t latin =
        latinSymbolOnAnotherGroup(*keymap, key.nativeScanCode(), key.nativeModifiers());
    if (latin == XKB_KEY_NoSymbol) return std::nullopt;
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return QKeyCombination(modifiers, qtKeyOf(latin));
}

bool onlyTypes(std::uint8_t keycode, std::uint16_t state) {
    const Keymap keymap = currentKeymap();
    const State keyState = keymap != nullptr ? stateOf(*keymap, state) : nullptr;
    if (keyState == nullptr || commandModifierHeld(*keyState)) return false;
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(keyState.get(), keycode);
    return isDeadKeyOrCompose(symbol) || isModifierKey(symbol) ||
           typesACharacter(*keyState, keycode);
}

}  // namespace orvanne::window
