// SPDX-License-Identifier: MIT
// The typical order of a coffee counter worked by keyboard alone, the four result captions read
// after each step: 3 Espresso, Esc, 1 Cappuccino, New Order, Summary.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "modal_boxes.h"
#include "window/frm_billing.h"
#include "window_fixture.h"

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
    void byKeyboardAloneAtSeedPrices();
};

void TypicalOrderTest::byKeyboardAloneAtSeedPrices() {
    ModalBoxes boxes;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    QCOMPARE(focusName(), QStringLiteral("txtQuantity"));
    QVERIFY(control<QRadioButton>(billingWindow, "optCappuccino")->isChecked());

    // Each step waits for what it shows to hold, rather than reading it once, so that a
    // check never leans on how soon the window has handled its keys.
    const Step steps[] = {
        {"3, Alt+O",
         [] {
             type("3");
             alt(Qt::Key_O);
         },
         "optEspresso",
         "optEspresso",
         {"", "", "", ""}},
        // 3 × 2.25 = 6.75; 8 % tax 0.54.
        {"Enter",
         [] { press(Qt::Key_Return); },
         "optEspresso",
         "optEspresso",
         {"$6.75", "$6.75", "0.54", "$7.29"}},
        {"Esc",
         [] { press(Qt::Key_Escape); },
         "optCappuccino",
         "txtQuantity",
         {"", "$6.75", "0.54", "$7.29"}},
        // 6.75 + 2.00 = 8.75; tax 0.70.
        {"1, Enter",
         [] {
             type("1");
             press(Qt::Key_Return);
         },
         "optCappuccino",
         "txtQuantity",
         {"$2.00", "$8.75", "0.70", "$9.45"}},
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
    QCOMPARE(boxes.shown().front().text, shownSummary("1", "$9.45"));
    QCOMPARE(boxes.shown().front().icon, QMessageBox::Information);
    QVERIFY(control<QRadioButton>(billingWindow, "optCappuccino")->isChecked());
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), QString());

    QTRY_COMPARE(QApplication::activeWindow(), &billingWindow);
    alt(Qt::Key_X);
    QTRY_VERIFY(!billingWindow.isVisible());
}

QTEST_MAIN(TypicalOrderTest)
#include "typical_order_test.moc"
