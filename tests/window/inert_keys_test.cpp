// SPDX-License-Identifier: MIT
// Which X keys the type-ahead may send on together with the keys after them: only those that
// set off nothing but typing. A key counted inert that can open a box would let the keys after
// it reach the window the box blocks, and be lost.
#include "window/keys/inert_keys.h"

#include <xcb/xcb.h>

#include <QTest>
#include <cstdlib>
#include <memory>

using orvanne::window::InertKeys;

namespace {

constexpr xcb_keysym_t kReturn = 0xff0d;
constexpr xcb_keysym_t kEscape = 0xff1b;
constexpr xcb_keysym_t kTab = 0xff09;
constexpr xcb_keysym_t kKeypadEnter = 0xff8d;
constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kShiftL = 0xffe1;
constexpr std::uint16_t kNoModifiers = 0;

struct Connection {
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x{xcb_connect(nullptr, nullptr),
                                                                   &xcb_disconnect};
};

// The first key whose first symbol is `keysym`, or 0.
xcb_keycode_t keycodeOf(xcb_connection_t& connection, xcb_keysym_t keysym) {
    const orvanne::window::KeyboardMapping mapping =
        orvanne::window::readKeyboardMapping(connection);
    const auto perKeycode = static_cast<std::size_t>(mapping.keysymsPerKeycode);
    for (std::size_t at = 0; perKeycode > 0 && at < mapping.keysyms.size(); at += perKeycode) {
        if (mapping.keysyms[at] == keysym)
            return static_cast<xcb_keycode_t>(mapping.firstKeycode + at / perKeycode);
    }
    return 0;
}

xcb_key_press_event_t key(std::uint8_t type, xcb_keycode_t keycode, std::uint16_t state) {
    xcb_key_press_event_t event{};
    event.response_type = type;
    event.detail = keycode;
    event.state = state;
    return event;
}

// Gives `keycode` the one symbol `keysym`, and waits until the X server has done so.
void remap(xcb_connection_t& connection, xcb_keycode_t keycode, xcb_keysym_t keysym) {
    xcb_change_keyboard_mapping(&connection, 1, keycode, 1, &keysym);
    std::free(xcb_get_input_focus_reply(&connection, xcb_get_input_focus(&connection), nullptr));
}

}  // namespace

class InertKeysTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(xcb_connection_has_error(connection_.x.get()) == 0, "needs X"); }

    void keys_data();
    void keys();
    void aChangedMappingIsReadAgain();

private:
    Connection connection_;
};

void InertKeysTest::keys_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("keysym");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("inert");

    const int press = XCB_KEY_PRESS;
    const int release = XCB_KEY_RELEASE;
    // Typing: what a text box takes, and nothing else can.
    QTest::newRow("a digit") << press << uint{'1'} << 0 << true;
    QTest::newRow("a capital, with Shift") << press << uint{'n'} << int{XCB_MOD_MASK_SHIFT} << true;
    QTest::newRow("a digit with Caps Lock on")
        << press << uint{'1'} << int{XCB_MOD_MASK_LOCK} << true;
    QTest::newRow("Alt, on its own") << press << uint{kAltL} << 0 << true;
    QTest::newRow("Shift, on its own") << press << uint{kShiftL} << 0 << true;
    QTest::newRow("a release of Return") << release << uint{kReturn} << 0 << true;
    // Keys that press a button, and so may open a box.
    QTest::newRow("Return") << press << uint{kReturn} << 0 << false;
    QTest::newRow("Esc") << press << uint{kEscape} << 0 << false;
    QTest::newRow("Space, which presses a focused button") << press << uint{' '} << 0 << false;
    QTest::newRow("an access key, with Alt") << press << uint{'n'} << int{XCB_MOD_MASK_1} << false;
    QTest::newRow("Control with a letter (a paste)")
        << press << uint{'v'} << int{XCB_MOD_MASK_CONTROL} << false;
    QTest::newRow("Super with a letter") << press << uint{'n'} << int{XCB_MOD_MASK_4} << false;
    QTest::newRow("Tab, which moves the focus") << press << uint{kTab} << 0 << false;
    QTest::newRow("the keypad's Enter") << press << uint{kKeypadEnter} << 0 << false;
}

void InertKeysTest::keys() {
    QFETCH(int, type);
    QFETCH(uint, keysym);
    QFETCH(int, state);
    QFETCH(bool, inert);
    xcb_connection_t& connection = *connection_.x;
    const xcb_keycode_t keycode = keycodeOf(connection, keysym);
    QVERIFY2(keycode != 0, "the keyboard has the key");
    InertKeys keys;
    QCOMPARE(keys.isInert(connection, key(static_cast<std::uint8_t>(type), keycode,
                                          static_cast<std::uint16_t>(state))),
             inert);
}

// A layout or an option changed between bursts (Caps Lock made an Escape, say) is read again.
void InertKeysTest::aChangedMappingIsReadAgain() {
    xcb_connection_t& connection = *connection_.x;
    const xcb_keycode_t keycode = keycodeOf(connection, '1');
    QVERIFY(keycode != 0);
    InertKeys keys;
    QVERIFY(keys.isInert(connection, key(XCB_KEY_PRESS, keycode, kNoModifiers)));
    remap(connection, keycode, kEscape);
    keys.forget();
    const bool afterRemap = keys.isInert(connection, key(XCB_KEY_PRESS, keycode, kNoModifiers));
    remap(connection, keycode, '1');
    QVERIFY(!afterRemap);
}

QTEST_APPLESS_MAIN(InertKeysTest)
#include "inert_keys_test.moc"
