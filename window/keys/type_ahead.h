// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "window/keys/focus_hand_over.h"
#include "window/keys/inert_keys.h"

class QDialog;
class QWidget;

namespace orvanne::window {

class BurstPainting;

// Type-ahead around a modal box on X11: each key acts as if the clerk had waited for the screen
// before typing it. A key typed after the key that opens a box, before the box has the keyboard,
// goes to the box; keys typed after the key that closes it, before the window has the keyboard
// back, go to the window, whole, with their modifiers. The toolkit decides where a key goes as
// it reads it from the X server, often before it has acted on the keys before it, and would give
// the first to the window, which the box blocks, and the others to the box, now hidden.
//
// How: every X key event is held as it is read and sent again, in the order typed, one at a
// time: each once the one before has reached the toolkit's window, and once the keyboard is
// where keys must go. Where the keyboard is, is followed from the X focus events as the toolkit
// follows them: it hands each key to the window with the X focus, or with none to the window
// the key was sent to. A key goes on after kLongestWait even where the keyboard never arrives,
// as it would have gone without the hold. A key read while no key before it waits and the
// keyboard is where keys go needs no hold, and goes on as read. Keys held that set off nothing
// but typing (InertKeys) are sent again together with the first key after them that may set
// off more; while keys wait, the window paints once for them (BurstPainting). A key that only
// types and that the toolkit hands to an input method (a dead key, Compose, a pinyin letter)
// has been taken in once the toolkit has read it: the input method gives back the keys it does
// not keep, or their text, in the order it took them, and may keep the key for as long as it
// likes. Elsewhere than on X11 it does nothing.
class TypeAhead final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit TypeAhead(QWidget& window);
    ~TypeAhead() override;

    TypeAhead(const TypeAhead&) = delete;
    TypeAhead& operator=(const TypeAhead&) = delete;

    // Keys go to `box` from now on, and to the window again once it is finished; those after
    // the closing key act once the box has closed and the operation that showed it has ended
    // (boxClosed() is called when it returns).
    void boxOpening(QDialog& box);
    void boxClosed();
    // The box is about to close: the window takes the X keyboard back before the box lets go,
    // from the window manager as well (FocusHandOver).
    void boxClosing();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using KeyEvent = std::array<char, 32>;

    void boxFinished();
    void sendKeysTo(QWidget& target);
    bool keyboardArrived() const;
    void followFocus(const void* message);
    bool holdKey(const void* message);
    bool canGoStraightOn() const;
    bool letThrough(const KeyEvent& key);
    bool keysWaiting() const;
    bool readBack(const KeyEvent& key);
    void lastKeyRead(const KeyEvent& key);
    void sendAgain(KeyEvent key, xcb_connection_t& connection);
    bool isTheSentKey(const QEvent& event) const;
    void keyReachedTheToolkit();
    void inputMethodMayHaveIt();
    void inputMethodHasIt();
    bool passOnLateKey(QObject* watched, QEvent& event);
    void sendNextLater();
    void sendNext();
    void stopWaiting();

    QWidget& window_;
    QPointer<QWidget> target_;
    xcb_connection_t*
        connection_;        // the toolkit's, for the program's life; null elsewhere than on X11
    quintptr focused_ = 0;  // the X window with the keyboard, as the toolkit has it; 0 for none
    bool waitingForKeyboard_ = false;
    bool sent_ = false;        // keys sent again, the last not yet at the toolkit's window
    bool sentRead_ = false;    // and that the toolkit has read back, the last too
    int unread_ = 0;           // how many of them the toolkit has still to read back
    std::size_t reheld_ = 0;   // how many of them wait again, the keyboard having moved on
    bool boxShowing_ = false;  // a box is open, or finished but its operation has not ended
    KeyEvent sentKey_{};       // the last of them, or the key let through, that the next waits for
    bool sendNextQueued_ = false;
    std::deque<KeyEvent> held_;
    std::vector<std::unique_ptr<QEvent>> lateKeys_;
    QTimer longestWait_;
    QTimer inputMethodCheck_;          // whether the key read last went to an input method
    BurstPainting* paints_ = nullptr;  // a child, on X11 only
    InertKeys inert_;
    std::unique_ptr<FocusHandOver> handOver_;  // on X11 only, from the first box on
};

}  // namespace orvanne::window
