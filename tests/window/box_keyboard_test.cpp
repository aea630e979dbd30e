// SPDX-License-Identifier: MIT
// On X11, where the keyboard is as a message box closes. The X server sends each key to the
// window with the input focus; were the box to keep it until it is unmapped, keys typed then
// would go to no window of ours until a window manager hands the focus over, and be lost. The
// window must have it back before the box goes.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "modal_boxes.h"
#include "wait_limit.h"
#include "window/message_box.h"
#include "window_fixture.h"

using orvanne::billing::MessageIcon;
using orvanne::testing::waitLimitMs;
using namespace orvanne::window::testing;

namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The X window with the input focus, asked of the X server: it answers once it has carried out
// every request sent before, the box's unmapping among them.
xcb_window_t inputFocus() {
    xcb_connection_t* connection = x11Connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    return reply != nullptr ? reply->focus : XCB_NONE;
}

// Where the X input focus is as the box it watches hides.
class FocusAsHidden final : public QObject {
public:
    xcb_window_t seen = XCB_NONE;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) seen = inputFocus();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class BoxKeyboardTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(x11Connection() != nullptr, "runs on X11 only"); }
    void cleanup() { QVERIFY(nothingLeftOpen()); }

    void theWindowHasTheKeyboardBeforeTheBoxGoes();
};

void BoxKeyboardTest::theWindowHasTheKeyboardBeforeTheBoxGoes() {
    ModalBoxes boxes;
    FocusAsHidden focus;
    bool boxHadTheKeyboard = false;
    {
        QWidget owner;
        owner.resize(300, 200);
        QVERIFY(showActive(owner));
        boxes.whileNextIsOpen([&](QMessageBox& box) {
            box.installEventFilter(&focus);
            boxHadTheKeyboard =
                QTest::qWaitFor([&] { return inputFocus() == box.winId(); }, waitLimitMs());
        });
        orvanne::window::MessageBox(owner).show(QStringLiteral("Prompt"), QStringLiteral("Title"),
                                                MessageIcon::Information);
        QCOMPARE(boxes.shown().size(), 1u);
        QVERIFY(boxHadTheKeyboard);
        QCOMPARE(focus.seen, static_cast<xcb_window_t>(owner.winId()));
    }
}

QTEST_MAIN(BoxKeyboardTest)
#include "box_keyboard_test.moc"
