// SPDX-License-Identifier: MIT
#include "window/keys/type_ahead.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>

#include "window/keys/burst_painting.h"
#include "window/keys/x11_connection.h"
#include "window/keys/x11_keymap.h"

namespace orvanne::window {
namespace {

// The top bit of an event's type marks one sent by a client, such as those sent again here.
constexpr std::uint8_t kSentFlag = 0x80;

// Far longer than a window manager takes to hand over the keyboard, even on a busy machine.
constexpr std::chrono::milliseconds kLongestWait{2000};

std::uint8_t typeOf(const void* message) {
    const auto& event = *static_cast<const xcb_generic_event_t*>(message);
    return static_cast<std::uint8_t>(event.response_type & ~kSentFlag);
}

bool wasSent(const void* message) {
    return (static_cast<const xcb_generic_event_t*>(message)->response_type & kSentFlag) != 0;
}

xcb_key_press_event_t keyEventOf(const std::array<char, 32>& key) {
    xcb_key_press_event_t event{};
    static_assert(sizeof(event) == sizeof(key));
    std::memcpy(&event, key.data(), sizeof(event));
    return event;
}

bool isKeyReachingAWindow(const QObject* watched, const QEvent& event) {
    const QEvent::Type type = event.type();
    return event.spontaneous() && qobject_cast<const QWindow*>(watched) != nullptr &&
           (type == QEvent::ShortcutOverride || type == QEvent::KeyPress ||
            type == QEvent::KeyRelease);
}

}  // namespace

TypeAhead::TypeAhead(QWidget& window)
    : QObject(&window),
      window_(*window.window()),
      target_(window.window()),
      connection_(x11Connection()) {
    longestWait_.setSingleShot(true);
    longestWait_.setInterval(kLongestWait);
    connect(&longestWait_, &QTimer::timeout, this, &TypeAhead::stopWaiting);
    // A timer of no interval times out once the events already read have been handled, as a
    // queued call would run, but it wakes no event loop, and the key's arrival stops it unrun.
    inputMethodCheck_.setSingleShot(true);
    inputMethodCheck_.setInterval(0);
    connect(&inputMethodCheck_, &QTimer::timeout, this, &TypeAhead::inputMethodHasIt);
    if (connection_ == nullptr) return;
    // winId() would make the native window, which must wait until the window is placed.
    const QWindow* handle = window_.windowHandle();
    if (handle != nullptr && QGuiApplication::focusWindow() == handle) focused_ = window_.winId();
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    paints_ = new BurstPainting(
        window_, [this] { return keysWaiting(); }, *this);
}

TypeAhead::~TypeAhead() { QCoreApplication::instance()->removeNativeEventFilter(this); }

void TypeAhead::boxOpening(QDialog& box) {
    connect(&box, &QDialog::finished, this, &TypeAhead::boxFinished);
    // Made with the first box, not at start-up: it asks the X server for its atoms and waits.
    if (connection_ != nullptr && handOver_ == nullptr)
        handOver_ = std::make_unique<FocusHandOver>(*connection_);
    boxShowing_ = true;
    // The window shows what the keys before did, under the box.
    if (paints_ != nullptr) paints_->paintNow();
    sendKeysTo(box);
}

void TypeAhead::boxClosed() {
    boxShowing_ = false;
    for (std::unique_ptr<QEvent>& key : lateKeys_) {
        if (QWindow* window = window_.windowHandle())
            QCoreApplication::postEvent(window, key.release());
    }
    lateKeys_.clear();
    sendNextLater();
}

// The X server sends keys to the window with its focus. Once a box that has it is unmapped, no
// window of ours has it until a window manager hands it to the window, and keys typed in that
// gap are lost (under openbox, now and then on a busy machine). So the window takes it while
// the box still has it. At the current time, not that of the closing key: a key typed before
// the box had the keyboard is older than the focus change that gave it, and the X server
// ignores a focus change older than the last. A compositor's XWayland gets keys by the
// compositor's focus, which its window manager is asked to move as well.
void TypeAhead::boxClosing() {
    // Only a window that shows can take the focus.
    if (connection_ == nullptr || !window_.isVisible() || window_.isMinimized()) return;
    const auto window = static_cast<xcb_window_t>(window_.winId());
    if (handOver_ != nullptr && target_ != nullptr && target_ != &window_) {
        handOver_->fromBoxToOwner(static_cast<xcb_window_t>(target_->winId()), window);
    }
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void TypeAhead::boxFinished() { sendKeysTo(window_); }

void TypeAhead::sendKeysTo(QWidget& target) {
    target_ = &target;
    waitingForKeyboard_ = connection_ != nullptr && !keyboardArrived();
    if (waitingForKeyboard_) longestWait_.start();
}

// A key sent to the target reaches it when it has the X focus, and also when nothing has.
bool TypeAhead::keyboardArrived() const {
    return target_ != nullptr && (focused_ == 0 || focused_ == target_->winId());
}

bool TypeAhead::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const std::uint8_t type = typeOf(message);
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
        followFocus(message);
        return false;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    return holdKey(message);
}

// As the toolkit does: focus that only follows the pointer is left out, and a window that a
// modal box blocks passes the focus on to the box rather than take it.
void TypeAhead::followFocus(const void* message) {
    const auto& focus = *static_cast<const xcb_focus_in_event_t*>(message);
    if (focus.detail == XCB_NOTIFY_DETAIL_POINTER) return;
    if (typeOf(message) == XCB_FOCUS_OUT) {
        focused_ = 0;
    } else if (target_ == &window_ || focus.event != window_.winId()) {
        focused_ = focus.event;
    }
    if (waitingForKeyboard_ && keyboardArrived()) stopWaiting();
}

bool TypeAhead::holdKey(const void* message) {
    KeyEvent key{};
    std::memcpy(key.data(), message, key.size());
    if (!wasSent(message) && canGoStraightOn()) return letThrough(key);
    if (wasSent(message) && sent_ && !sentRead_) return readBack(key);
    if (held_.empty()) inert_.forget();
    held_.push_back(key);
    // Once the toolkit has taken in the keys it read before this one.
    sendNextLater();
    return true;
}

// The toolkit reads the keys sent together in order, and hands them all on before it reads
// any later event, so that the last of them stands for them all.
bool TypeAhead::readBack(const KeyEvent& key) {
    --unread_;
    if (!waitingForKeyboard_) {
        if (unread_ <= 0) lastKeyRead(key);
        return false;
    }
    // The keyboard moved on while the key was on its way back: it waits with the others.
    if (unread_ <= 0) sent_ = false;
    held_.insert(held_.begin() + static_cast<std::ptrdiff_t>(reheld_++), key);
    return true;
}

bool TypeAhead::canGoStraightOn() const {
    return held_.empty() && !sent_ && !waitingForKeyboard_ && !boxShowing_ && target_ == &window_ &&
           keyboardArrived();
}

// A press is followed as a key sent again is, once read back: the next key waits until it has
// reached the toolkit's window. A release starts nothing.
bool TypeAhead::letThrough(const KeyEvent& key) {
    if (typeOf(key.data()) == XCB_KEY_PRESS) {
        sent_ = true;
        longestWait_.start();
        lastKeyRead(key);
    }
    return false;
}

// The key that the next waits for has been read: it reaches the window, or an input method has it.
void TypeAhead::lastKeyRead(const KeyEvent& key) {
    sentRead_ = true;
    sentKey_ = key;
    // A release starts nothing, and a screen reader's bridge may take it before any filter here
    // sees it: the next key goes at once.
    if (typeOf(key.data()) == XCB_KEY_RELEASE) {
        keyReachedTheToolkit();
    } else {
        inputMethodMayHaveIt();
    }
}

bool TypeAhead::keysWaiting() const { return !held_.empty() || sent_; }

// The key sent again has reached the toolkit's window (its shortcut override comes first, and a
// screen reader's bridge never takes that); the next goes once the toolkit has acted on it.
bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
    if (sent_ && sentRead_ && isKeyReachingAWindow(watched, *event) && isTheSentKey(*event)) {
        keyReachedTheToolkit();
    }
    return passOnLateKey(watched, *event);
}

// Whether `event` is the key the next waits for: one that an input method took before it may
// reach the window only now.
bool TypeAhead::isTheSentKey(const QEvent& event) const {
    const auto& key = static_cast<const QKeyEvent&>(event);
    const xcb_key_press_event_t sent = keyEventOf(sentKey_);
    const bool release = (sent.response_type & ~kSentFlag) == XCB_KEY_RELEASE;
    return key.nativeScanCode() == sent.detail && key.nativeModifiers() == sent.state &&
           (event.type() == QEvent::KeyRelease) == release;
}

// The toolkit reads a key and hands it, in the same turn of its event loop, to its window or to
// an input method; what has not reached the window by the next turn, the input method has.
void TypeAhead::inputMethodMayHaveIt() { inputMethodCheck_.start(); }

// Only a key that cannot open or close a box, nor move the keyboard, is taken in there: a key
// that could waits until it has acted, so that the keys after it go where it leaves the keyboard.
void TypeAhead::inputMethodHasIt() {
    if (!sent_ || !sentRead_) return;
    const xcb_key_press_event_t key = keyEventOf(sentKey_);
    if (onlyTypes(key.detail, key.state)) keyReachedTheToolkit();
}

// A screen reader's bridge holds each key press and release until the screen reader has seen
// it, and then gives it again, no longer spontaneous, to the window that had it: by then the
// key may belong to a box that has opened since, or to the window again. It goes there.
bool TypeAhead::passOnLateKey(QObject* watched, QEvent& event) {
    if (event.spontaneous() ||
        (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)) {
        return false;
    }
    QWindow* target = target_ != nullptr ? target_->windowHandle() : nullptr;
    auto* receiver = qobject_cast<QWindow*>(watched);
    QWindow* window = window_.windowHandle();
    if (target == nullptr || receiver == nullptr || window == nullptr) return false;
    const bool toTheWindow = target == window;
    const bool ours = receiver == window || receiver->transientParent() == window;
    if (!ours) return false;
    if (toTheWindow && boxShowing_) {
        // The operation that showed the box has not ended yet and would refuse another.
        lateKeys_.emplace_back(event.clone());
        return true;
    }
    if (receiver == target) return false;
    const std::unique_ptr<QEvent> copy(event.clone());
    QCoreApplication::sendEvent(target, copy.get());
    return true;
}

// Nothing to do once it has acted where no key waits and no paint is put off.
void TypeAhead::keyReachedTheToolkit() {
    sent_ = false;
    sentRead_ = false;
    longestWait_.stop();
    inputMethodCheck_.stop();
    if (!held_.empty() || (paints_ != nullptr && paints_->hasPaintPutOff())) sendNextLater();
}

// One queued call sends whatever waits by the time it runs, so one is enough at a time.
void TypeAhead::sendNextLater() {
    if (sendNextQueued_) return;
    sendNextQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            sendNextQueued_ = false;
            sendNext();
        },
        Qt::QueuedConnection);
}

void TypeAhead::stopWaiting() {
    waitingForKeyboard_ = false;
    sent_ = false;
    sentRead_ = false;
    unread_ = 0;
    inputMethodCheck_.stop();
    sendNext();
}

void TypeAhead::sendNext() {
    const bool operationRunning = target_ == &window_ && boxShowing_;
    if (sent_ || waitingForKeyboard_ || operationRunning || held_.empty() ||
        connection_ == nullptr || target_ == nullptr) {
        if (paints_ != nullptr) paints_->keysActed();
        return;
    }
    reheld_ = 0;
    bool inert = true;
    while (inert && !held_.empty()) {
        const KeyEvent key = held_.front();
        held_.pop_front();
        inert = inert_.isInert(*connection_, keyEventOf(key));
        sendAgain(key, *connection_);
    }
    xcb_flush(connection_);
    sent_ = true;
    // Also where the toolkit drops the key, as it does for a window that a box blocks.
    longestWait_.start();
}

void TypeAhead::sendAgain(KeyEvent key, xcb_connection_t& connection) {
    const auto window = static_cast<xcb_window_t>(target_->winId());
    auto* event = reinterpret_cast<xcb_key_press_event_t*>(key.data());
    event->response_type = static_cast<std::uint8_t>(event->response_type & ~kSentFlag);
    event->event = window;
    xcb_send_event(&connection, 0, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                   key.data());
    ++unread_;
}

}  // namespace orvanne::window
