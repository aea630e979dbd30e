// SPDX-License-Identifier: MIT
// The billing window by keyboard: the Tab chain, the option group's tab stop and arrow keys,
// the access keys, Enter and Esc.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

#include "modal_boxes.h"
#include "shown_order.h"
#include "window/frm_billing.h"
#include "window/keys/command_keys.h"
#include "window/layout/layout.h"
#include "window/utf8_text.h"
#include "window_fixture.h"

using orvanne::billing::Drink;
using orvanne::window::FrmBilling;
using namespace orvanne::window::testing;

namespace {

// Listed in Tab order. ClickCounts builds one spy per name, and the Enter test makes one row per
// name, so a push button left out here is neither watched for stray clicks nor tried with Return.
const QStringList kPushButtons{"cmdCalculate", "cmdClear", "cmdNewOrder", "cmdSummary", "cmdExit"};
// Every option of the layout table, by its name, in the order of the focus chain.
QStringList optionNames() {
    QStringList names;
    // Read from the layout table rather than spelled out, so the tab stop rows and the wrap rows
    // of the arrow keys follow a change to the table.
    for (const orvanne::window::ControlRow& row : orvanne::window::controlRowsInTabOrder()) {
        if (row.kind() == orvanne::window::ControlKind::OptionButton) {
            names.append(orvanne::window::fromUtf8(row.name));
        }
    }
    return names;
}

// Counts the clicks of every push button of the window.
class ClickCounts final {
public:
    // Counting starts here: clicks made before the object is built are not in it. Tests that need
    // key presses to set the window up therefore build it after them.
    explicit ClickCounts(QWidget& window) {
        for (const QString& name : kPushButtons) {
            // QSignalSpy can be neither copied nor moved, so the map holds it through a pointer.
            spies_[name] = std::make_unique<QSignalSpy>(
                control<QPushButton>(window, qPrintable(name)), &QPushButton::clicked);
        }
    }

    // The buttons clicked so far, each once for each click.
    QStringList clicked() const {
        // The map is sorted by name, so the list is too, whatever order the clicks came in. Two
        // clicks of cmdClear give its name twice; a match with a one-name list thus proves one
        // click of that button and none of the other four.
        QStringList names;
        for (const auto& [name, spy] : spies_) {
            for (qsizetype i = 0; i < spy->count(); ++i) names.append(name);
        }
        return names;
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> spies_;
};

QString text(const QWidget& window, const char* label) {
    return control<QLabel>(window, label)->text();
}

// Qt's line edit selects its whole text when the focus comes by Tab or by a shortcut;
// OtherFocusReason leaves the selection and cursor out of it.
void focus(QWidget& window, const QString& name) {
    control(window, qPrintable(name))->setFocus(Qt::OtherFocusReason);
}

// Counts one widget's paints.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false passes the event on, so the widget still paints and behaves as it would
    // unwatched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The paints of `box` that releasing `key` with `modifiers` makes, once the events that its
// press started have all been handled and the release's own too.
int paintsOfRelease(QWidget& box, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The press goes first and its events are drained before the counter exists; a repaint it left
    // pending would otherwise be counted as the release's. The second call delivers what was
    // posted while the first one ran.
    QTest::keyPress(&box, key, modifiers);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    const PaintCount count(box);
    QTest::keyRelease(&box, key, modifiers);
    // Painting is asked for through events, so without this second drain the count would be read
    // before the release's repaint had happened.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    return count.paints;
}

}  // namespace

// Each test builds its own window, so no focus, selection or open order carries over from one row
// to the next. Qt Test runs a slot once for each row that its _data partner adds, and calls
// cleanup() after every run, which ties a leftover to the row that caused it.
class KeyboardTest final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the tests, and runs none of them if it fails.
    void initTestCase() { QVERIFY(expectedLibraryLoaded()); }
    void cleanup() { QVERIFY(nothingLeftOpen()); }

    void tabChain_data();
    void tabChain();
    void tabStopIsTheSelectedOption_data();
    void tabStopIsTheSelectedOption();
    void arrowKeysMoveTheSelection_data();
    void arrowKeysMoveTheSelection();
    void accessKeysReachTheirControl_data();
    void accessKeysReachTheirControl();
    void accessKeysPressTheirButton_data();
    void accessKeysPressTheirButton();
    void sharedAccessKeyOnlyMovesTheFocus();
    void enterPressesTheFocusedOrDefaultButton_data();
    void enterPressesTheFocusedOrDefaultButton();
    void enterRunsTheOperations();
    void escapeRunsClearForNextItem_data();
    void escapeRunsClearForNextItem();
    void pastedQuantityAtSeedPrices_data();
    void pastedQuantityAtSeedPrices();
    void accessKeyReleaseReachesNoControl();
};

void KeyboardTest::tabChain_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("visited");

    // The start, txtQuantity, comes last: the seventh press must close the ring. The option group
    // takes up one stop, that of its selected option.
    QTest::newRow("Tab") << int(Qt::Key_Tab)
                         << QStringList{"optCappuccino", "cmdCalculate", "cmdClear",
                                        "cmdNewOrder",   "cmdSummary",   "cmdExit",
                                        "txtQuantity"};
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still among the modifiers.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab)
                               << QStringList{"cmdExit",    "cmdSummary",   "cmdNewOrder",
                                              "cmdClear",   "cmdCalculate", "optCappuccino",
                                              "txtQuantity"};
}

void KeyboardTest::tabChain() {
    QFETCH(int, key);
    QFETCH(QStringList, visited);

    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    // The expected lists hold for this starting point alone, so it is checked before the first
    // press.
    QCOMPARE(focusName(), QStringLiteral("txtQuantity"));
    QStringList actual;
    for (qsizetype i = 0; i < visited.size(); ++i) {
        press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        actual.append(focusName());
    }
    QCOMPARE(actual, visited);
}

void KeyboardTest::tabStopIsTheSelectedOption_data() {
    QTest::addColumn<QString>("selected");
    // Each option of the layout table gets a row named after it, so one added to the table is
    // tested without a change here.
    for (const QString& option : optionNames()) QTest::newRow(qPrintable(option)) << option;
}

// Tab into the group, either way, lands on the selected option, even one that never had the
// focus, and Tab out of it leaves the group.
void KeyboardTest::tabStopIsTheSelectedOption() {
    QFETCH(QString, selected);

    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    // Checking the button moves the selection but not the focus, which is still in the quantity
    // box for the Tab that follows.
    control<QRadioButton>(billingWindow, qPrintable(selected))->setChecked(true);

    press(Qt::Key_Tab);
    QCOMPARE(focusName(), selected);
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cmdCalculate"));
    // The group is now entered from behind, from cmdCalculate; landing on its last option instead
    // of the selected one would show here.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), selected);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("txtQuantity"));
}

void KeyboardTest::arrowKeysMoveTheSelection_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    QTest::newRow("Down to the next") << "optCappuccino" << int(Qt::Key_Down) << "optEspresso";
    QTest::newRow("Right to the next") << "optLatte" << int(Qt::Key_Right) << "optIcedLatte";
    QTest::newRow("Up to the previous") << "optLatte" << int(Qt::Key_Up) << "optEspresso";
    QTest::newRow("Left to the previous") << "optEspresso" << int(Qt::Key_Left) << "optCappuccino";
    // The wrap rows take both ends from the table, while the rows above name neighbours outright:
    // Cappuccino, Espresso, Latte, Iced Latte.
    const QStringList options = optionNames();
    QTest::newRow("Down from the last wraps")
        << options.back() << int(Qt::Key_Down) << options.front();
    QTest::newRow("Up from the first wraps")
        << options.front() << int(Qt::Key_Up) << options.back();
}

void KeyboardTest::arrowKeysMoveTheSelection() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);

    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    // Both steps are needed: checking alone would leave the focus in the quantity box, and the
    // arrow key would go there.
    control<QRadioButton>(billingWindow, qPrintable(from))->setChecked(true);
    focus(billingWindow, from);

    press(key);
    QCOMPARE(focusName(), to);
    QCOMPARE(selectedOptions(billingWindow), QStringList{to});
    // The group's tab stop moved with the selection.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Going back to the quantity box and in again shows where Tab enters the group. Focus alone
    // could be right while the tab stop still pointed at the old option.
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), to);
}

// Each row starts on a control other than the one expected, so a key that does nothing fails. An
// option's letter must select it as well as focus it; Q must leave the selection as it was.
void KeyboardTest::accessKeysReachTheirControl_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("selected");

    // Q belongs to the label in front of the quantity box, which takes the focus in its stead.
    QTest::newRow("Q from a button") << 'q' << "cmdExit"
                                     << "txtQuantity"
                                     << "optCappuccino";
    QTest::newRow("Q from an option") << 'q' << "optCappuccino"
                                      << "txtQuantity"
                                      << "optCappuccino";
    QTest::newRow("A") << 'a' << "cmdSummary"
                       << "optCappuccino"
                       << "optCappuccino";
    QTest::newRow("O") << 'o' << "txtQuantity"
                       << "optEspresso"
                       << "optEspresso";
    QTest::newRow("T") << 't' << "txtQuantity"
                       << "optLatte"
                       << "optLatte";
    QTest::newRow("I") << 'i' << "txtQuantity"
                       << "optIcedLatte"
                       << "optIcedLatte";
    QTest::newRow("P") << 'p' << "cmdClear"
                       << "optIcedCappuccino"
                       << "optIcedCappuccino";
}

void KeyboardTest::accessKeysReachTheirControl() {
    QFETCH(char, letter);
    QFETCH(QString, from);
    QFETCH(QString, focused);
    QFETCH(QString, selected);

    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    const ClickCounts clicks(billingWindow);
    focus(billingWindow, from);

    // Qt's letter keys are numbered in a row from Key_A: 'q' - 'a' is 16, and Key_A + 16 is Key_Q.
    press(Qt::Key_A + (letter - 'a'), Qt::AltModifier);
    // The macro keeps handling events and trying again, so an access key that acts a little after
    // the press still passes.
    QTRY_COMPARE(focusName(), focused);
    QTRY_COMPARE(selectedOptions(billingWindow), QStringList{selected});
    // Checked last, once focus and selection have settled, so a click made on the way there would
    // be in the list.
    QCOMPARE(clicks.clicked(), QStringList());
}

void KeyboardTest::accessKeysPressTheirButton_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("button");

    QTest::newRow("C") << 'c' << "cmdCalculate";
    QTest::newRow("L") << 'l' << "cmdClear";
    QTest::newRow("N") << 'n' << "cmdNewOrder";
    QTest::newRow("S") << 's' << "cmdSummary";
    QTest::newRow("X") << 'x' << "cmdExit";
}

void KeyboardTest::accessKeysPressTheirButton() {
    QFETCH(char, letter);
    QFETCH(QString, button);

    // Some of these commands open a box on a fresh window, as New Order does when there is no
    // order. Declared before the window, this object outlives it.
    ModalBoxes boxes;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    const ClickCounts clicks(billingWindow);

    press(Qt::Key_A + (letter - 'a'), Qt::AltModifier);
    // The list must hold this one name, so a letter that pressed a second button, or the same one
    // twice, fails.
    QTRY_COMPARE(clicks.clicked(), QStringList{button});
    // Exit closes the window; every other command leaves it open.
    QCOMPARE(billingWindow.isVisible(), button != u"cmdExit");
}

// A key that two controls share presses neither: each press moves the focus to the next of
// them, round again after the last. A window of its own, since the billing window has none.
void KeyboardTest::sharedAccessKeyOnlyMovesTheFocus() {
    QWidget window;
    auto* go = new QPushButton(QStringLiteral("&Go"), &window);
    auto* grind = new QPushButton(QStringLiteral("&Grind"), &window);
    auto* other = new QPushButton(QStringLiteral("&Other"), &window);
    new orvanne::window::CommandKeys(window, *go, *other);
    // focusName() gives the object name, so the two buttons that share G are named for the
    // comparison below.
    go->setObjectName(QStringLiteral("go"));
    grind->setObjectName(QStringLiteral("grind"));
    // The focus starts outside the pair, so the first Alt+G has to land on go, not move on from
    // it.
    other->setFocus();
    QVERIFY(showActive(window));
    const QSignalSpy goClicks(go, &QPushButton::clicked);
    const QSignalSpy grindClicks(grind, &QPushButton::clicked);

    QStringList focused;
    // Two presses would reach both buttons; the third shows the round trip from grind back to go.
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_G, Qt::AltModifier);
        focused.append(focusName());
    }
    // The inner parentheses keep the commas of the braced list from being read as further macro
    // arguments.
    QCOMPARE(focused, (QStringList{"go", "grind", "go"}));
    QCOMPARE(goClicks.count() + grindClicks.count(), 0);
}

void KeyboardTest::enterPressesTheFocusedOrDefaultButton_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");

    // Where the focus is on something other than a push button, Enter falls to cmdCalculate, the
    // default button.
    QTest::newRow("Return in the quantity box")
        << "txtQuantity" << int(Qt::Key_Return) << "cmdCalculate";
    QTest::newRow("keypad Enter in the quantity box")
        << "txtQuantity" << int(Qt::Key_Enter) << "cmdCalculate";
    QTest::newRow("Return on an option")
        << "optCappuccino" << int(Qt::Key_Return) << "cmdCalculate";
    // A push button with the focus takes Return itself, ahead of the default; the cmdCalculate row
    // alone could not tell the two apart.
    for (const QString& button : kPushButtons) {
        QTest::newRow(qPrintable(QStringLiteral("Return on ") + button))
            << button << int(Qt::Key_Return) << button;
    }
}

void KeyboardTest::enterPressesTheFocusedOrDefaultButton() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, pressed);

    ModalBoxes boxes;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    focus(billingWindow, focused);
    const ClickCounts clicks(billingWindow);

    // Key_Enter is the keypad's key, which Qt delivers with KeypadModifier; the main key is
    // Key_Return.
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_COMPARE(clicks.clicked(), QStringList{pressed});
    QCOMPARE(billingWindow.isVisible(), pressed != u"cmdExit");
}

// Follows Enter through to the figures shown, where the test before it stops at which button was
// clicked.
void KeyboardTest::enterRunsTheOperations() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));

    // Enter in the quantity box: Calculate Selection prices two Cappuccino.
    type(QStringLiteral("2"));
    press(Qt::Key_Return);
    QCOMPARE(resultCaptions(billingWindow), ShownOrder{}.add(Drink::Cappuccino, 2).captions());

    // Enter on New Order closes the order: entry fields reset, totals blank.
    focus(billingWindow, QStringLiteral("cmdNewOrder"));
    press(Qt::Key_Return);
    QCOMPARE(resultCaptions(billingWindow), (QStringList{"", "", "", ""}));
    // The focus was on cmdNewOrder for the press, so closing the order must have moved it back.
    QCOMPARE(focusName(), QStringLiteral("txtQuantity"));
}

void KeyboardTest::escapeRunsClearForNextItem_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("from the quantity box") << "txtQuantity";
    QTest::newRow("from an option") << "optEspresso";
    QTest::newRow("from a push button") << "cmdSummary";
}

void KeyboardTest::escapeRunsClearForNextItem() {
    QFETCH(QString, focused);

    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    // An open order: three Espresso.
    const auto order = ShownOrder{}.add(Drink::Espresso, 3);
    type(QStringLiteral("3"));
    // Espresso is chosen so that the later return to optCappuccino, the selection a new window
    // starts with, is a visible change.
    control<QRadioButton>(billingWindow, "optEspresso")->setChecked(true);
    press(Qt::Key_Return);
    QCOMPARE(resultCaptions(billingWindow), order.captions());
    focus(billingWindow, focused);
    // Built after the Return above, whose click of cmdCalculate would otherwise stand in the list
    // beside cmdClear.
    const ClickCounts clicks(billingWindow);

    press(Qt::Key_Escape);
    QCOMPARE(clicks.clicked(), QStringList{"cmdClear"});
    QVERIFY(billingWindow.isVisible());
    QCOMPARE(selectedOptions(billingWindow), QStringList{"optCappuccino"});
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), QString());
    // Clearing for the next item keeps the order open, so the captions expected are those of the
    // same three Espresso after a clear, not four blanks.
    QCOMPARE(resultCaptions(billingWindow), order.captionsCleared());
    QCOMPARE(focusName(), QStringLiteral("txtQuantity"));
}

// Each row types `before`, puts the cursor at `cursor` and pastes there. An empty itemAmount
// stands for a quantity that is refused.
void KeyboardTest::pastedQuantityAtSeedPrices_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("itemAmount");

    // A spreadsheet cell comes with its line break: LF, or CR LF.
    QTest::newRow("a cell ending in LF") << "" << 0 << "5\n"
                                         << "5"
                                         << "$10.00";
    QTest::newRow("a cell ending in CR LF") << "" << 0 << "5\r\n"
                                            << "5"
                                            << "$10.00";
    // Pasting 5 after the 1 of 12 gives 152, with the line break at the end dropped. At $2.00
    // each, the price behind the $10.00 for 5, that makes $304.00.
    QTest::newRow("into the middle of what is typed") << "12" << 1 << "5\n"
                                                      << "152"
                                                      << "$304.00";
    // What is typed stays as the clerk typed it: blanks pass the numeric test.
    QTest::newRow("a trailing blank stays") << "" << 0 << "5 "
                                            << "5 "
                                            << "$10.00";
    // Only a break at the end is dropped. This one stays, the text is no number, and Calculate
    // leaves the amount blank and shows a box.
    QTest::newRow("a line break inside stays") << "" << 0 << "5\n6"
                                               << "5\n6"
                                               << "";
}

void KeyboardTest::pastedQuantityAtSeedPrices() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QString, itemAmount);

    ModalBoxes boxes;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    auto* quantity = control<QLineEdit>(billingWindow, "txtQuantity");
    // Typing leaves the cursor at the end, so the position is set after it.
    type(before);
    quantity->setCursorPosition(cursor);
    QGuiApplication::clipboard()->setText(clipboard);

    press(Qt::Key_V, Qt::ControlModifier);
    // The text is checked before Return, which separates a wrong paste from a wrong price.
    QCOMPARE(quantity->text(), after);
    press(Qt::Key_Return);
    QCOMPARE(text(billingWindow, "lblItemAmount"), itemAmount);
    // A refused quantity must bring up exactly one box, and a priced one none.
    QCOMPARE(boxes.shown().size(), itemAmount.isEmpty() ? 1u : 0u);
}

// The quantity box restarts its cursor's blink, and repaints the cursor, for the release of a
// digit typed into it; the Q of Alt+Q (its own caption's access key), whose press was the
// window's, reaches it not at all.
void KeyboardTest::accessKeyReleaseReachesNoControl() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    auto* quantity = control<QLineEdit>(billingWindow, "txtQuantity");
    quantity->setFocus(Qt::OtherFocusReason);
    // The digits before and after are the control for the zero between them: they show that a
    // release reaching the box does repaint it and that the counter sees it, both before Alt+Q and
    // after.
    QVERIFY(paintsOfRelease(*quantity, Qt::Key_1, Qt::NoModifier) > 0);
    QCOMPARE(paintsOfRelease(*quantity, Qt::Key_Q, Qt::AltModifier), 0);
    QVERIFY(paintsOfRelease(*quantity, Qt::Key_2, Qt::NoModifier) > 0);
}

// Widgets need a QApplication, which this main creates before it runs the tests.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
