// SPDX-License-Identifier: MIT
// The typical order of a coffee counter worked by keyboard alone, the four result captions read
// after each step: 3 Espresso, Esc, 1 Cappuccino, New Order, Summary.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "modal_boxes.h"
#include "shown_order.h"
#include "window/frm_billing.h"
#include "window_fixture.h"

using orvanne::billing::Drink;
using orvanne::window::FrmBilling;
using namespace orvanne::window::testing;

namespace {

struct Step {
    const char* what;
    std::function<void()> keys;
    const char* selected;
    const char* focused;
    // lblItemAmount, lblSubTotal, lblTax, lblTotal
    QStringList captions;
};

void alt(int key) { press(key, Qt::AltModifier); }

}  // namespace

class TypicalOrderTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(nothingLeftOpen()); }
    void byKeyboardAlone();
};

void TypicalOrderTest::byKeyboardAlone() {
    ModalBoxes boxes;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    QCOMPARE(focusName(), QStringLiteral("txtQuantity"));
    QVERIFY(control<QRadioButton>(billingWindow, "optCappuccino")->isChecked());

    // Each step waits for what it shows to hold, rather than reading it once, so that a
    // check never leans on how soon the window has handled its keys.
    auto order = ShownOrder{}.add(Drink::Espresso, 3);
    const QStringList espresso = order.captions();
    const QStringList cleared = order.captionsCleared();
    const QStringList both = order.add(Drink::Cappuccino, 1).captions();
    const Step steps[] = {
        {"3, Alt+O",
         [] {
             type("3");
             alt(Qt::Key_O);
         },
         "optEspresso",
         "optEspresso",
         {"", "", "", ""}},
        {"Enter", [] { press(Qt::Key_Return); }, "optEspresso", "optEspresso", espresso},
        {"Esc", [] { press(Qt::Key_Escape); }, "optCappuccino", "txtQuantity", cleared},
        {"1, Enter",
         [] {
             type("1");
             press(Qt::Key_Return);
         },
         "optCappuccino", "txtQuantity", both},
        {"Alt+N", [] { alt(Qt::Key_N); }, "optCappuccino", "txtQuantity", {"", "", "", ""}},
    };
    for (const Step& step : steps) {
        step.keys();
        QTRY_COMPARE(selectedOptions(billingWindow), QStringList{step.selected});
        QTRY_COMPARE(resultCaptions(billingWindow), step.captions);
        QVERIFY2(focusName() == QLatin1String(step.focused), step.what);
    }

    alt(Qt::Key_S);
    QTRY_COMPARE(boxes.shown().size(), 1u);
    QCOMPARE(boxes.shown().front().title, asShown(expected::kSummaryTitle));
    QCOMPARE(boxes.shown().front().text, order.summaryAsTheOnlyOrder());
    QCOMPARE(boxes.shown().front().icon, QMessageBox::Information);
    QVERIFY(control<QRadioButton>(billingWindow, "optCappuccino")->isChecked());
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), QString());

    QTRY_COMPARE(QApplication::activeWindow(), &billingWindow);
    alt(Qt::Key_X);
    QTRY_VERIFY(!billingWindow.isVisible());
}

QTEST_MAIN(TypicalOrderTest)
#include "typical_order_test.moc"
