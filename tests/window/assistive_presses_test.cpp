// SPDX-License-Identifier: MIT
// Push buttons pressed through their accessibility interface, as an AT-SPI client presses them
// (its Press action): every press runs once, in the order asked, however close together they
// come, and a press that cannot run is not offered.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QTest>

#include "modal_boxes.h"
#include "wait_limit.h"
#include "window/frm_billing.h"
#include "window_clerk.h"
#include "window_fixture.h"

using namespace orvanne::window;
using namespace orvanne::window::testing;

namespace {

QAccessibleActionInterface& actionsOf(QWidget& widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    Q_ASSERT(iface != nullptr && iface->actionInterface() != nullptr);
    return *iface->actionInterface();
}

bool offersPress(QWidget& widget) {
    return actionsOf(widget).actionNames().contains(QAccessibleActionInterface::pressAction());
}

// As an AT-SPI client's Press: asked for, and answered, with no events in between.
void pressAction(QWidget& button) {
    actionsOf(button).doAction(QAccessibleActionInterface::pressAction());
}

QString subtotal(const WindowClerk& clerk) { return clerk.results().value(1); }

}  // namespace

class AssistivePressesTest final : public QObject {
    Q_OBJECT

private slots:
    void everyPressRuns();
    void pressesAskedBeforeABoxWaitForIt();
    void cleanup() { QVERIFY(nothingLeftOpen()); }
};

// The toolkit's animated click merges presses closer than 100 ms: 1,000 would price one item.
void AssistivePressesTest::everyPressRuns() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    WindowClerk clerk(billingWindow);
    clerk.typeQuantity(QStringLiteral("1"));
    QWidget& calculate = *control(billingWindow, "cmdCalculate");
    for (int press = 0; press < 1000; ++press) pressAction(calculate);
    // 1,000 Cappuccino at $2.
    QTRY_COMPARE_WITH_TIMEOUT(subtotal(clerk), QStringLiteral("$2,000.00"),
                              orvanne::testing::waitLimitMs());
}

// Calculate asked for again right after Summary: it runs once the summary's box has closed and
// Summary has ended, where it would otherwise be refused as a second operation at once. While
// the box shows, only the box's button offers its press.
void AssistivePressesTest::pressesAskedBeforeABoxWaitForIt() {
    ModalBoxes boxes;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    WindowClerk clerk(billingWindow);
    clerk.typeQuantity(QStringLiteral("1"));
    QWidget& calculate = *control(billingWindow, "cmdCalculate");
    bool windowOffered = true;
    bool boxOffered = false;
    boxes.whileNextIsOpen([&](QMessageBox& box) {
        windowOffered = offersPress(calculate);
        boxOffered = offersPress(*box.button(QMessageBox::Ok));
    });
    pressAction(calculate);
    pressAction(*control(billingWindow, "cmdSummary"));
    pressAction(calculate);
    QTRY_COMPARE_WITH_TIMEOUT(subtotal(clerk), QStringLiteral("$4.00"),
                              orvanne::testing::waitLimitMs());
    QCOMPARE(boxes.titlesAndTexts(), QStringList{titleAndText(expected::kNoData)});
    QVERIFY(!windowOffered);
    QVERIFY(boxOffered);
    QVERIFY(offersPress(calculate));
}

QTEST_MAIN(AssistivePressesTest)
#include "assistive_presses_test.moc"
