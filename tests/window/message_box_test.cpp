// SPDX-License-Identifier: MIT
// The message boxes of the billing window: modal, owned by the window, their title, prompt and
// icon, one OK button; and while one is open the window takes no input.
#include "window/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "modal_boxes.h"
#include "shown_order.h"
#include "window/frm_billing.h"
#include "window_fixture.h"

using orvanne::billing::Drink;
using orvanne::billing::MessageIcon;
using orvanne::window::FrmBilling;
using namespace orvanne::window::testing;

namespace {

// Keys typed into the window before the command that shows the box.
using Steps = std::function<void(FrmBilling&)>;

void click(FrmBilling& window, const char* button) {
    control<QPushButton>(window, button)->click();
}

// One order of one Cappuccino and one Espresso, $4.25 with 0.34 tax, closed: $4.59.
void closeOneOrder(FrmBilling& window) {
    type(QStringLiteral("1"));
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    control<QRadioButton>(window, "optEspresso")->setChecked(true);
    type(QStringLiteral("1"));
    press(Qt::Key_Return);
    click(window, "cmdNewOrder");
}

QString labelText(const QWidget& window, const char* name) {
    return control<QLabel>(window, name)->text();
}

}  // namespace

Q_DECLARE_METATYPE(Steps)

class MessageBoxTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(nothingLeftOpen()); }

    void boxes_data();
    void boxes();
    void lineBreaksShowWithoutStraySigns_data();
    void lineBreaksShowWithoutStraySigns();
    void windowTakesNoInputWhileABoxIsOpen();
    void theWindowKeepsNoBoxButTheLast();
    void everyOkButtonShowsOneIcon();
};

void MessageBoxTest::boxes_data() {
    QTest::addColumn<Steps>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");

    const Steps nothing = [](FrmBilling&) {};
    const Steps typeLetters = [](FrmBilling&) { type(QStringLiteral("abc")); };

    QTest::newRow("Calculate with no quantity")
        << nothing << "cmdCalculate" << asShown(expected::kNumericTestTitle)
        << asShown(expected::kNotNumeric.prompt) << QMessageBox::Warning;
    QTest::newRow("Calculate with letters")
        << typeLetters << "cmdCalculate" << asShown(expected::kNumericTestTitle)
        << asShown(expected::kNotNumeric.prompt) << QMessageBox::Warning;
    QTest::newRow("Calculate beyond the 16-bit range")
        << Steps([](FrmBilling&) { type(QStringLiteral("40000")); }) << "cmdCalculate"
        << asShown(expected::kNumericTestTitle) << asShown(expected::kOutOfRange.prompt)
        << QMessageBox::Warning;
    QTest::newRow("Clear with no order")
        << nothing << "cmdClear" << asShown(expected::kCustomerOrderTitle)
        << asShown(expected::kNoOrderToClear.prompt) << QMessageBox::Warning;
    QTest::newRow("New Order with no order")
        << nothing << "cmdNewOrder" << asShown(expected::kCustomerOrderTitle)
        << asShown(expected::kNoOrderToClear.prompt) << QMessageBox::Warning;
    QTest::newRow("Summary before any order closed")
        << nothing << "cmdSummary" << asShown(expected::kSummaryTitle)
        << asShown(expected::kNoData.prompt) << QMessageBox::Warning;
    QTest::newRow("Summary after one order")
        << Steps(closeOneOrder) << "cmdSummary" << asShown(expected::kSummaryTitle)
        << ShownOrder{}.add(Drink::Cappuccino, 1).add(Drink::Espresso, 1).summaryAsTheOnlyOrder()
        << QMessageBox::Information;
}

void MessageBoxTest::boxes() {
    QFETCH(Steps, before);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);

    ModalBoxes boxes;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    before(billingWindow);
    const auto shownBefore = boxes.shown().size();

    click(billingWindow, qPrintable(button));
    QCOMPARE(boxes.shown().size(), shownBefore + 1);
    const ShownBox& box = boxes.shown().back();
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.hasOk);
    QCOMPARE(box.owner, &billingWindow);
    QVERIFY(box.modal);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QVERIFY(billingWindow.isVisible());
}

void MessageBoxTest::lineBreaksShowWithoutStraySigns_data() {
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shown");

    QTest::newRow("CR LF") << "one\r\ntwo"
                           << "one\ntwo";
    QTest::newRow("LF") << "one\ntwo"
                        << "one\ntwo";
    QTest::newRow("CR alone") << "one\rtwo"
                              << "one\ntwo";
    QTest::newRow("markup stays text") << "<b>one</b>"
                                       << "<b>one</b>";
}

void MessageBoxTest::lineBreaksShowWithoutStraySigns() {
    QFETCH(QString, prompt);
    QFETCH(QString, shown);

    ModalBoxes boxes;
    QWidget owner;
    QString labelShows;
    boxes.whileNextIsOpen([&](QMessageBox& box) {
        labelShows = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
    });
    orvanne::window::MessageBox(owner).show(prompt, QStringLiteral("Title"),
                                            MessageIcon::Information);
    QCOMPARE(boxes.shown().size(), 1u);
    QCOMPARE(boxes.shown().front().text, shown);
    QCOMPARE(labelShows, shown);
}

// Clicks and keys sent to the window as the window system would deliver them, through its
// QWindow, where a modal box blocks them.
void MessageBoxTest::windowTakesNoInputWhileABoxIsOpen() {
    ModalBoxes boxes;
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    closeOneOrder(billingWindow);
    type(QStringLiteral("2"));

    QWindow* window = billingWindow.windowHandle();
    const auto centreOf = [&](const char* name) {
        QWidget* widget = control(billingWindow, name);
        return widget->mapTo(&billingWindow, widget->rect().center());
    };
    // A push button is pressed at once by a click, Esc, Enter or its access key.
    std::map<QString, std::unique_ptr<QSignalSpy>> presses;
    for (QPushButton* button : billingWindow.findChildren<QPushButton*>()) {
        presses[button->objectName()] = std::make_unique<QSignalSpy>(button, &QPushButton::pressed);
    }
    boxes.whileNextIsOpen([&](QMessageBox&) {
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf("cmdCalculate"));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf("optLatte"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
    });
    click(billingWindow, "cmdSummary");

    QCOMPARE(boxes.shown().size(), 1u);
    QCOMPARE(boxes.shown().front().title, asShown(expected::kSummaryTitle));
    QCOMPARE(presses.size(), 5u);
    for (const auto& [name, spy] : presses) {
        QVERIFY2(spy->count() == (name == u"cmdSummary" ? 1 : 0), qPrintable(name));
    }
    QVERIFY(billingWindow.isVisible());
    QVERIFY(control<QRadioButton>(billingWindow, "optCappuccino")->isChecked());
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), QStringLiteral("2"));
    QCOMPARE(labelText(billingWindow, "lblItemAmount"), QString());

    // Once the box is closed the same click goes through.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf("optLatte"));
    QVERIFY(control<QRadioButton>(billingWindow, "optLatte")->isChecked());
}

// Each message gets a box of its own; those shown before go, or a till open all day would hold
// every box it ever showed.
void MessageBoxTest::theWindowKeepsNoBoxButTheLast() {
    ModalBoxes boxes;
    QWidget owner;
    orvanne::window::MessageBox messageBox(owner);
    for (const QString& prompt : {QStringLiteral("First"), QStringLiteral("Second")}) {
        messageBox.show(prompt, QStringLiteral("Title"), MessageIcon::Warning);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(boxes.shown().size(), 2u);
    const QList<QMessageBox*> kept = owner.findChildren<QMessageBox*>();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.front()->text(), QStringLiteral("Second"));
}

namespace {

// Push buttons of a button box with icons on them, as the X11 desktops' themes have them.
class ButtonsWithIcons final : public QProxyStyle {
public:
    ButtonsWithIcons() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

// The toolkit keeps the pixmaps each icon drew after the icon has gone: a new icon for every box
// would leave more behind at each.
void MessageBoxTest::everyOkButtonShowsOneIcon() {
    const QString styleBefore = QApplication::style()->name();
    QApplication::setStyle(new ButtonsWithIcons);
    ModalBoxes boxes;
    QWidget owner;
    orvanne::window::MessageBox messageBox(owner);
    std::vector<QIcon> icons;
    for (const MessageIcon icon : {MessageIcon::Warning, MessageIcon::Information}) {
        boxes.whileNextIsOpen(
            [&icons](QMessageBox& box) { icons.push_back(box.button(QMessageBox::Ok)->icon()); });
        messageBox.show(QStringLiteral("Prompt"), QStringLiteral("Title"), icon);
    }
    QApplication::setStyle(styleBefore);
    QCOMPARE(icons.size(), 2u);
    QVERIFY(!icons[0].isNull());
    QCOMPARE(icons[1].cacheKey(), icons[0].cacheKey());
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
