// SPDX-License-Identifier: MIT
// Keys a screen reader's bridge holds back, then lets through: each must still act in the order
// typed, not overtake those held before it.
#include "held_keys.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "modal_boxes.h"
#include "shown_order.h"
#include "wait_limit.h"
#include "window/frm_billing.h"
#include "window_fixture.h"

using orvanne::billing::Drink;
using orvanne::window::FrmBilling;
using namespace orvanne::window::testing;
using orvanne::testing::waitLimitMs;

namespace {

// Keys as xdotool names them: a digit, "Return", "Escape", or "alt+" and a letter.
void typeAll(QWindow& window, const QStringList& keys) {
    for (const QString& key : keys) {
        if (key == u"Return") {
            QTest::keyClick(&window, Qt::Key_Return);
        } else if (key == u"Escape") {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else if (key.startsWith(u"alt+")) {
            QTest::keyClick(&window, key.back().toLatin1(), Qt::AltModifier);
        } else {
            QTest::keyClick(&window, key.front().toLatin1());
        }
    }
}

const QStringList kBlank{"", "", "", ""};

QString summaryOfOneOrder(const ShownOrder& order) {
    return asShown(expected::kSummaryTitle) + QStringLiteral(": ") + order.summaryAsTheOnlyOrder();
}

}  // namespace

class HeldKeysTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(expectedLibraryLoaded()); }
    void cleanup() { QVERIFY(nothingLeftOpen()); }

    void heldKeysActInTheOrderTyped_data();
    void heldKeysActInTheOrderTyped();
    void keysLetThroughLateGoWhereKeysGoNow_data();
    void keysLetThroughLateGoWhereKeysGoNow();
};

void HeldKeysTest::heldKeysActInTheOrderTyped_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("shownCaptions");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QStringList>("boxes");

    // Alt+O gives the focus to the option: the 3 must be in the quantity box before it does.
    QTest::newRow("3 Alt+O Enter prices 3 Espresso")
        << QStringList{"3", "alt+o", "Return"} << ShownOrder{}.add(Drink::Espresso, 3).captions()
        << "optEspresso"
        << "3" << QStringList{};
    // New Order closes the order of one Cappuccino and then clears the 2 typed before it.
    QTest::newRow("an item, then 2 Alt+N closes the order and clears the 2")
        << QStringList{"1", "Return", "2", "alt+n"} << kBlank << "optCappuccino"
        << "" << QStringList{};
    QTest::newRow("1 Alt+C prices one Cappuccino")
        << QStringList{"1", "alt+c"} << ShownOrder{}.add(Drink::Cappuccino, 1).captions()
        << "optCappuccino"
        << "1" << QStringList{};
    QTest::newRow("Alt+L then 2 keeps the 2")
        << QStringList{"3", "Return", "alt+l", "2"}
        << ShownOrder{}.add(Drink::Cappuccino, 3).captionsCleared() << "optCappuccino"
        << "2" << QStringList{};
    // Alt+T gives the focus to Latte, Alt+Q brings it back to the quantity box for the 2.
    QTest::newRow("Alt+T Alt+Q 2 Enter prices 2 Latte")
        << QStringList{"alt+t", "alt+q", "2", "Return"}
        << ShownOrder{}.add(Drink::Latte, 2).captions() << "optLatte"
        << "2" << QStringList{};
    // The typical order: 3 Espresso, Esc, 1 Cappuccino, New Order, Summary.
    QTest::newRow("the typical order in one burst")
        << QStringList{"3", "alt+o", "Return", "Escape", "1", "Return", "alt+n", "alt+s"} << kBlank
        << "optCappuccino"
        << ""
        << QStringList{
               summaryOfOneOrder(ShownOrder{}.add(Drink::Espresso, 3).add(Drink::Cappuccino, 1))};
}

void HeldKeysTest::heldKeysActInTheOrderTyped() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, shownCaptions);
    QFETCH(QString, selected);
    QFETCH(QString, quantity);
    QFETCH(QStringList, boxes);

    ModalBoxes shown;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    HeldKeys held;

    typeAll(*billingWindow.windowHandle(), keys);
    // Nothing has reached the window yet: no shortcut acted on its own.
    QCOMPARE(resultCaptions(billingWindow), kBlank);
    QCOMPARE(selectedOptions(billingWindow), QStringList{"optCappuccino"});
    QVERIFY(shown.shown().empty());

    held.release();
    QTRY_VERIFY_WITH_TIMEOUT(held.allLetThrough(), waitLimitMs());
    QCOMPARE(resultCaptions(billingWindow), shownCaptions);
    QCOMPARE(selectedOptions(billingWindow), QStringList{selected});
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), quantity);
    QCOMPARE(shown.titlesAndTexts(), boxes);
}

// Keys let through after a box has opened go to the box, and those after the key that closed it
// go to the window. The window hands them on only on X11, where it holds keys for type-ahead.
void HeldKeysTest::keysLetThroughLateGoWhereKeysGoNow_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("shownCaptions");
    QTest::addColumn<QString>("quantity");
    // New Order warns (no order); the Return closes its box; then 2 Cappuccino.
    QTest::newRow("Alt+N Enter 2 Enter")
        << QStringList{"alt+n", "Return", "2", "Return"}
        << ShownOrder{}.add(Drink::Cappuccino, 2).captions() << "2";
    QTest::newRow("Esc Esc 3 Alt+O Enter")
        << QStringList{"Escape", "Escape", "3", "alt+o", "Return"}
        << ShownOrder{}.add(Drink::Espresso, 3).captions() << "3";
}

void HeldKeysTest::keysLetThroughLateGoWhereKeysGoNow() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, shownCaptions);
    QFETCH(QString, quantity);
    if (QGuiApplication::platformName() != u"xcb") QSKIP("type-ahead holds keys on X11 only");

    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    // A box that the keys leave open is closed once the wait is over, and the test fails.
    bool leftOpen = false;
    QTimer closeLeftOpen;
    closeLeftOpen.setSingleShot(true);
    QObject::connect(&closeLeftOpen, &QTimer::timeout, [&leftOpen] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            leftOpen = true;
            box->close();
        }
    });
    HeldKeys held;
    typeAll(*billingWindow.windowHandle(), keys);

    closeLeftOpen.start(waitLimitMs());
    held.release();
    QTRY_VERIFY_WITH_TIMEOUT(held.allLetThrough(), waitLimitMs());
    // Only the last key shows figures: wrong ones fail as they show, not at the limit.
    QTRY_VERIFY_WITH_TIMEOUT(resultCaptions(billingWindow) != kBlank, waitLimitMs());
    QCOMPARE(resultCaptions(billingWindow), shownCaptions);
    QVERIFY(!leftOpen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), quantity);
}

QTEST_MAIN(HeldKeysTest)
#include "held_keys_test.moc"
