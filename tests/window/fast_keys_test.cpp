// SPDX-License-Identifier: MIT
// Keys as fast as a clerk types, no wait between them: each acts in the order typed, at once, and
// no operation starts while another's message box is open.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "modal_boxes.h"
#include "shown_order.h"
#include "window/frm_billing.h"
#include "window_fixture.h"

using orvanne::billing::Drink;
using orvanne::window::FrmBilling;
using namespace orvanne::window::testing;

namespace {

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

using Strokes = std::vector<Stroke>;

Stroke alt(Qt::Key key) { return {key, Qt::AltModifier}; }

const Stroke kEnter{Qt::Key_Return};
const Stroke kEsc{Qt::Key_Escape};

Strokes digits(const char* text) {
    Strokes strokes;
    for (const char* c = text; *c != '\0'; ++c) {
        strokes.push_back({static_cast<Qt::Key>(Qt::Key_0 + (*c - '0'))});
    }
    return strokes;
}

Strokes operator+(Strokes first, const Strokes& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

void send(QWindow& window, const Strokes& strokes) {
    for (const Stroke& stroke : strokes) {
        QTest::keyClick(&window, stroke.key, stroke.modifiers);
    }
}

// A button held down is an animated click still to come.
bool noClickPending(const QWidget& window) {
    const auto buttons = window.findChildren<QAbstractButton*>();
    return std::none_of(buttons.begin(), buttons.end(),
                        [](const QAbstractButton* button) { return button->isDown(); });
}

const QString kNothingToClear = titleAndText(expected::kNoOrderToClear);
const QString kNoData = titleAndText(expected::kNoData);

}  // namespace

Q_DECLARE_METATYPE(Stroke)
Q_DECLARE_METATYPE(Strokes)

class FastKeysTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(expectedLibraryLoaded()); }
    void cleanup() { QVERIFY(nothingLeftOpen()); }

    void keysTakeEffectInTheOrderTyped_data();
    void keysTakeEffectInTheOrderTyped();
    void keysReachingTheWindowUnderABoxAreDropped_data();
    void keysReachingTheWindowUnderABoxAreDropped();
};

void FastKeysTest::keysTakeEffectInTheOrderTyped_data() {
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<QStringList>("shownCaptions");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QStringList>("boxes");
    // What Summary then reports, once New Order has closed whatever is open: every item shown
    // is in the day's sales.
    QTest::addColumn<QString>("summary");

    const auto espresso = ShownOrder{}.add(Drink::Espresso, 3);
    const auto cappuccino = ShownOrder{}.add(Drink::Cappuccino, 3);
    const auto twoItems = ShownOrder{}.add(Drink::Cappuccino, 1).add(Drink::Cappuccino, 3);
    const auto twoCappuccino = ShownOrder{}.add(Drink::Cappuccino, 2);
    const auto oneCappuccino = ShownOrder{}.add(Drink::Cappuccino, 1);
    const auto icedCappuccino = ShownOrder{}.add(Drink::IcedCappuccino, 1);
    QTest::newRow("Alt+O then Enter prices Espresso")
        << digits("3") + Strokes{alt(Qt::Key_O), kEnter} << espresso.captions() << "optEspresso"
        << "3" << QStringList{} << espresso.summaryAsTheOnlyOrder();
    QTest::newRow("Alt+L then a digit keeps the digit")
        << digits("3") + Strokes{kEnter, alt(Qt::Key_L)} + digits("2")
        << cappuccino.captionsCleared() << "optCappuccino"
        << "2" << QStringList{} << cappuccino.summaryAsTheOnlyOrder();
    QTest::newRow("Alt+C then Esc with no order open")
        << digits("3") + Strokes{alt(Qt::Key_C), kEsc} << cappuccino.captionsCleared()
        << "optCappuccino"
        << "" << QStringList{} << cappuccino.summaryAsTheOnlyOrder();
    QTest::newRow("Alt+C then Esc with an order open")
        << digits("1") + Strokes{kEnter, kEsc} + digits("3") + Strokes{alt(Qt::Key_C), kEsc}
        << twoItems.captionsCleared() << "optCappuccino"
        << "" << QStringList{} << twoItems.summaryAsTheOnlyOrder();
    // New Order warns; the item priced after its box is the open order.
    QTest::newRow("Alt+N then Alt+C with no order open")
        << digits("2") + Strokes{alt(Qt::Key_N), alt(Qt::Key_C)} << twoCappuccino.captions()
        << "optCappuccino"
        << "2" << QStringList{kNothingToClear} << twoCappuccino.summaryAsTheOnlyOrder();
    QTest::newRow("Alt+N then Alt+C with an order open")
        << digits("1") + Strokes{kEnter, kEsc} + digits("2") +
               Strokes{alt(Qt::Key_N), alt(Qt::Key_C)}
        << QStringList{"", "", "", ""} << "optCappuccino"
        << "" << QStringList{titleAndText(expected::kNotNumeric)}
        << oneCappuccino.summaryAsTheOnlyOrder();
    QTest::newRow("Alt+T, Alt+I, Alt+P, then Enter prices the last")
        << digits("1") + Strokes{alt(Qt::Key_T), alt(Qt::Key_I), alt(Qt::Key_P), kEnter}
        << icedCappuccino.captions() << "optIcedCappuccino"
        << "1" << QStringList{} << icedCappuccino.summaryAsTheOnlyOrder();
}

void FastKeysTest::keysTakeEffectInTheOrderTyped() {
    QFETCH(Strokes, strokes);
    QFETCH(QStringList, shownCaptions);
    QFETCH(QString, selected);
    QFETCH(QString, quantity);
    QFETCH(QStringList, boxes);
    QFETCH(QString, summary);

    ModalBoxes shown;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    QWindow& window = *billingWindow.windowHandle();

    send(window, strokes);
    // Read at once, with no wait: nothing may be left to happen later.
    QCOMPARE(resultCaptions(billingWindow), shownCaptions);
    QVERIFY(noClickPending(billingWindow));
    QCOMPARE(selectedOptions(billingWindow).join(u','), selected);
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), quantity);
    QCOMPARE(shown.titlesAndTexts(), boxes);

    QTRY_COMPARE(QApplication::activeWindow(), &billingWindow);
    send(window, {alt(Qt::Key_N)});
    QTRY_COMPARE(QApplication::activeWindow(), &billingWindow);
    send(window, {alt(Qt::Key_S)});
    QCOMPARE(shown.shown().back().text, summary);
}

void FastKeysTest::keysReachingTheWindowUnderABoxAreDropped_data() {
    QTest::addColumn<Strokes>("before");
    QTest::addColumn<Stroke>("showsBox");
    QTest::addColumn<QString>("box");

    QTest::newRow("New Order with no order") << digits("2") << alt(Qt::Key_N) << kNothingToClear;
    QTest::newRow("Esc with no order") << digits("2") << kEsc << kNothingToClear;
    QTest::newRow("Summary with no order closed") << digits("2") << alt(Qt::Key_S) << kNoData;
    QTest::newRow("Enter on a quantity that is not numeric")
        << Strokes{{Qt::Key_A}} << kEnter << titleAndText(expected::kNotNumeric);
}

// While the box is open, every command key and a digit reach the window itself: none may run
// an operation or change a control, and only the one box is shown.
void FastKeysTest::keysReachingTheWindowUnderABoxAreDropped() {
    QFETCH(Strokes, before);
    QFETCH(Stroke, showsBox);
    QFETCH(QString, box);

    ModalBoxes shown;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    QWindow& window = *billingWindow.windowHandle();
    send(window, before);
    const QString quantityBefore = control<QLineEdit>(billingWindow, "txtQuantity")->text();
    shown.whileNextIsOpen([&](QMessageBox&) {
        send(window, {alt(Qt::Key_C),
                      alt(Qt::Key_L),
                      alt(Qt::Key_N),
                      alt(Qt::Key_S),
                      alt(Qt::Key_O),
                      kEnter,
                      kEsc,
                      {Qt::Key_5}});
    });

    send(window, {showsBox});

    QVERIFY(noClickPending(billingWindow));
    QCOMPARE(shown.titlesAndTexts(), QStringList{box});
    QCOMPARE(resultCaptions(billingWindow), (QStringList{"", "", "", ""}));
    QCOMPARE(selectedOptions(billingWindow), QStringList{"optCappuccino"});
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), quantityBefore);
}

QTEST_MAIN(FastKeysTest)
#include "fast_keys_test.moc"
