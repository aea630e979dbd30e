// SPDX-License-Identifier: MIT
// What the billing window gives assistive technology, seen through Qt's accessibility
// interfaces as a screen reader's bridge sees them: the result told after each operation, the
// window as a frame, the quantity box's text runs, the options' access keys and labels, the
// captions of the result labels, and the message box's prompt and when the box opens.

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "modal_boxes.h"
#include "shown_order.h"
#include "wait_limit.h"
#include "window/frm_billing.h"
#include "window/layout/layout.h"
#include "window/message_box.h"
#include "window/utf8_text.h"
#include "window_fixture.h"

using namespace orvanne::window;
using namespace orvanne::window::testing;
using orvanne::billing::Drink;

namespace {

// What is told once `item` ("3 Cappuccino") has been priced into `order`.
QString toldItem(const char* item, const ShownOrder& order) {
    const QStringList shown = order.captions();
    return QStringLiteral("%1: Item Amount %2, Total Due %3")
        .arg(QString::fromLatin1(item), shown.front(), shown.back());
}

// The result labels' names for the captions given, each label's description and its caption.
QStringList labelNames(const QStringList& captions) {
    const QStringList heads{"Item Amount", "SubTotal", "Tax", "Total Due"};
    QStringList names;
    for (qsizetype index = 0; index < captions.size(); ++index) {
        names.append((heads.at(index) + u' ' + captions.at(index)).trimmed());
    }
    return names;
}

const ShownOrder kThreeCappuccino = ShownOrder{}.add(Drink::Cappuccino, 3);

// The notifications shown while it lives, as a screen reader is told of them.
class Announcements final {
public:
    Announcements() {
        shown_ = &notifications_;
        QAccessible::installUpdateHandler(&Announcements::update);
    }
    ~Announcements() {
        QAccessible::installUpdateHandler(nullptr);
        shown_ = nullptr;
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // Each notification's text, read through its one label as a screen reader reads it.
    QStringList told() const {
        QStringList texts;
        for (QAccessible::Id id : notifications_) {
            QAccessibleInterface* notification = QAccessible::accessibleInterface(id);
            if (notification != nullptr && notification->childCount() == 1) {
                texts.append(notification->child(0)->text(QAccessible::Name));
            }
        }
        return texts;
    }

    QAccessibleInterface* last() const {
        return notifications_.empty() ? nullptr
                                      : QAccessible::accessibleInterface(notifications_.back());
    }

private:
    static void update(QAccessibleEvent* event) {
        QAccessibleInterface* shown = event->accessibleInterface();
        if (event->type() != QAccessible::ObjectShow || shown == nullptr) return;
        if (shown->role() == QAccessible::Notification) shown_->push_back(event->uniqueId());
    }

    static inline std::vector<QAccessible::Id>* shown_ = nullptr;
    std::vector<QAccessible::Id> notifications_;
};

// The names of result labels told changed while it lives, each as the label then reads.
class NameChanges final {
public:
    NameChanges() {
        told_ = &names_;
        QAccessible::installUpdateHandler(&NameChanges::update);
    }
    ~NameChanges() {
        QAccessible::installUpdateHandler(nullptr);
        told_ = nullptr;
    }
    NameChanges(const NameChanges&) = delete;
    NameChanges& operator=(const NameChanges&) = delete;

    const QStringList& told() const { return names_; }

private:
    static void update(QAccessibleEvent* event) {
        QAccessibleInterface* changed = event->accessibleInterface();
        if (event->type() != QAccessible::NameChanged || changed == nullptr) return;
        if (changed->object() != nullptr && changed->object()->objectName().startsWith(u"lbl")) {
            told_->append(changed->text(QAccessible::Name));
        }
    }

    static inline QStringList* told_ = nullptr;
    QStringList names_;
};

QAccessibleInterface& accessible(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    Q_ASSERT(iface != nullptr);
    return *iface;
}

// Each key as QKeySequence spells it: "3", "Return", "Esc", "Alt+N".
void pressAll(const QStringList& keys) {
    for (const QString& key : keys) {
        const QKeyCombination combination = QKeySequence(key)[0];
        press(combination.key(), combination.keyboardModifiers());
    }
}

}  // namespace

class AccessibleWindowTest final : public QObject {
    Q_OBJECT

private slots:
    // Qt tells of changes only once its bridge to assistive technology is up.
    void initTestCase() {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), orvanne::testing::waitLimitMs());
    }
    void resultToldAfterEachOperation_data();
    void resultToldAfterEachOperation();
    void everyChangedCaptionIsTold_data();
    void everyChangedCaptionIsTold();
    void announcementNeverOnScreen();
    void eachAnnouncementKeepsItsText();
    void windowIsAFrame();
    void quantityBoxTextIsOneRun();
    void quantityBoxCharactersFoundWhereTheyAre();
    void quantityBoxEditedThroughItsInterface();
    void accessKeysReadAlike_data();
    void accessKeysReadAlike();
    void optionsNotLabelledByTheirFrame();
    void resultCaptionsLeftToTheirLabels();
    void eachShowingIsANewBox();
    void boxOpensOnceTheResultsAreRead();
    void cleanup() { QVERIFY(nothingLeftOpen()); }
};

void AccessibleWindowTest::resultToldAfterEachOperation_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("told");
    // What was taken comes first.
    const QString threeCappuccino = toldItem("3 Cappuccino", kThreeCappuccino);
    QTest::newRow("Calculate Selection")
        << QStringList{"3", "Return"} << QStringList{threeCappuccino};
    QTest::newRow("then Clear for Next Item")
        << QStringList{"3", "Return", "Esc"} << QStringList{threeCappuccino, "Entry cleared"};
    QTest::newRow("then another item")
        << QStringList{"3", "Return", "Esc", "1", "Alt+O", "Return"}
        << QStringList{
               threeCappuccino, "Entry cleared",
               toldItem("1 Espresso", ShownOrder{kThreeCappuccino}.add(Drink::Espresso, 1))};
    // The quantity as it was taken: 2.5 is 2 items (the half to the even neighbour).
    QTest::newRow("a quantity with a half")
        << QStringList{"2", ".", "5", "Alt+T", "Return"}
        << QStringList{toldItem("2 Latte", ShownOrder{}.add(Drink::Latte, 2))};
    QTest::newRow("a negative quantity")
        << QStringList{"-", "1", "Alt+I", "Return"}
        << QStringList{toldItem("-1 Iced Latte", ShownOrder{}.add(Drink::IcedLatte, -1))};
    QTest::newRow("then New Order") << QStringList{"3", "Return", "Alt+N"}
                                    << QStringList{threeCappuccino, "Order closed, totals cleared"};
    // A refused operation is told by its message box alone.
    QTest::newRow("a quantity that is not numeric") << QStringList{"A", "Return"} << QStringList{};
    QTest::newRow("Clear for Next Item with no order") << QStringList{"Esc"} << QStringList{};
    QTest::newRow("New Order with no order") << QStringList{"Alt+N"} << QStringList{};
    // The summary shows its figures in a box, the order it closes first included.
    QTest::newRow("Summary") << QStringList{"3", "Return", "Alt+S"} << QStringList{threeCappuccino};
}

void AccessibleWindowTest::resultToldAfterEachOperation() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, told);
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    const Announcements announcements;
    const ModalBoxes boxes;

    pressAll(keys);

    QCOMPARE(announcements.told(), told);
}

void AccessibleWindowTest::everyChangedCaptionIsTold_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("an item") << QStringList{} << QStringList{"3", "Return"}
                             << labelNames(kThreeCappuccino.captions());
    // The item amount shows the same again; the totals grow.
    QTest::newRow("the same item again")
        << QStringList{"3", "Return"} << QStringList{"Return"}
        << labelNames(ShownOrder{kThreeCappuccino}.add(Drink::Cappuccino, 3).captions()).mid(1);
    QTest::newRow("Clear for Next Item")
        << QStringList{"3", "Return"} << QStringList{"Esc"} << QStringList{"Item Amount"};
    QTest::newRow("New Order") << QStringList{"3", "Return"} << QStringList{"Alt+N"}
                               << QStringList{"Item Amount", "SubTotal", "Tax", "Total Due"};
}

// Flat review and "where am I" read the labels' names afresh only when told that they changed.
void AccessibleWindowTest::everyChangedCaptionIsTold() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, told);
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    pressAll(before);
    const NameChanges changes;

    pressAll(keys);

    QCOMPARE(changes.told(), told);
}

void AccessibleWindowTest::announcementNeverOnScreen() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    const Announcements announcements;
    pressAll({"3", "Return"});
    QCOMPARE(announcements.told().size(), 1);

    // The window's last child: a status bar, holding the notification, holding a label.
    QAccessibleInterface& window = accessible(billingWindow);
    QAccessibleInterface* statusBar = window.child(window.childCount() - 1);
    QVERIFY(statusBar != nullptr);
    QCOMPARE(statusBar->role(), QAccessible::StatusBar);
    QCOMPARE(statusBar->parent(), &window);
    QCOMPARE(window.indexOfChild(statusBar), window.childCount() - 1);
    QAccessibleInterface* notification = announcements.last();
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->parent(), statusBar);
    QCOMPARE(statusBar->indexOfChild(notification), statusBar->childCount() - 1);
    QAccessibleInterface* label = notification->child(0);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->parent(), notification);
    QCOMPARE(label->text(QAccessible::Name), toldItem("3 Cappuccino", kThreeCappuccino));
    // Only the label carries the text, so that it is read once.
    QCOMPARE(notification->text(QAccessible::Name), QString());
    for (QAccessibleInterface* part : {statusBar, notification, label}) {
        QVERIFY(part->state().invisible);
        QVERIFY(part->rect().isEmpty());
    }
}

// A screen reader reads a notification a little after it shows, when the next may have come.
void AccessibleWindowTest::eachAnnouncementKeepsItsText() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    const Announcements announcements;
    const ModalBoxes boxes;
    pressAll({"3", "Return", "Esc", "2", "Return", "Alt+N", "1", "Return", "Esc"});
    // Read once all have shown: 3, then 2 Cappuccino; then a new order.
    QCOMPARE(announcements.told(),
             (QStringList{
                 toldItem("3 Cappuccino", kThreeCappuccino), "Entry cleared",
                 toldItem("2 Cappuccino", ShownOrder{kThreeCappuccino}.add(Drink::Cappuccino, 2)),
                 "Order closed, totals cleared",
                 toldItem("1 Cappuccino", ShownOrder{}.add(Drink::Cappuccino, 1)), "Entry cleared"}
                  .mid(2)));
    // The oldest have gone, and the status bar holds what is kept, newest last.
    QAccessibleInterface* statusBar = announcements.last()->parent();
    QCOMPARE(statusBar->childCount(), 4);
    QCOMPARE(statusBar->child(3), announcements.last());
}

void AccessibleWindowTest::windowIsAFrame() {
    FrmBilling billingWindow(unitedStates());
    QAccessibleInterface& window = accessible(billingWindow);
    // Qt's AT-SPI bridge gives the role Window to assistive technology as a frame.
    QCOMPARE(window.role(), QAccessible::Window);
    QCOMPARE(window.text(QAccessible::Name), QStringLiteral("Orvanne"));
    // Every control is still a child of the window, as before.
    for (QWidget* control : billingWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) continue;
        QCOMPARE(accessible(*control).parent(), &window);
        QVERIFY(window.indexOfChild(&accessible(*control)) >= 0);
    }
}

void AccessibleWindowTest::quantityBoxTextIsOneRun() {
    FrmBilling billingWindow(unitedStates());
    auto* box = control<QLineEdit>(billingWindow, "txtQuantity");
    QAccessibleTextInterface* text = accessible(*box).textInterface();
    QVERIFY(text != nullptr);
    for (const QString& typed :
         {QStringLiteral("x"), QStringLiteral("abc"), QStringLiteral("12 3")}) {
        box->setText(typed);
        const int count = static_cast<int>(typed.size());
        QCOMPARE(text->characterCount(), count);
        for (int offset = 0; offset < count; ++offset) {
            int start = -1;
            int end = -1;
            QCOMPARE(text->attributes(offset, &start, &end), QString());
            // The run holds its offset: a run of no characters loses the text to a screen
            // reader that reads it through its runs.
            QCOMPARE(start, 0);
            QCOMPARE(end, count);
            QCOMPARE(text->text(start, end), typed);
        }
    }
}

void AccessibleWindowTest::quantityBoxCharactersFoundWhereTheyAre() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    auto* box = control<QLineEdit>(billingWindow, "txtQuantity");
    type(QStringLiteral("4096"));
    QAccessibleTextInterface* text = accessible(*box).textInterface();
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    int left = boxOnScreen.left();
    for (int offset = 0; offset < 4; ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(boxOnScreen.contains(character), qPrintable(QString::number(offset)));
        QVERIFY(character.left() >= left);
        left = character.right();
        QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    QVERIFY(text->characterRect(4).isEmpty());
}

void AccessibleWindowTest::quantityBoxEditedThroughItsInterface() {
    FrmBilling billingWindow(unitedStates());
    auto* box = control<QLineEdit>(billingWindow, "txtQuantity");
    QAccessibleInterface& quantity = accessible(*box);
    QVERIFY(quantity.state().editable);
    QAccessibleEditableTextInterface* editable = quantity.editableTextInterface();
    QVERIFY(editable != nullptr);
    editable->insertText(0, QStringLiteral("12"));
    editable->insertText(1, QStringLiteral("0"));
    QCOMPARE(box->text(), QStringLiteral("102"));
    editable->replaceText(0, 1, QStringLiteral("7"));
    QCOMPARE(box->text(), QStringLiteral("702"));
    editable->deleteText(1, 2);
    QCOMPARE(box->text(), QStringLiteral("72"));
    QCOMPARE(quantity.text(QAccessible::Value), QStringLiteral("72"));
    QCOMPARE(quantity.text(QAccessible::Name), QStringLiteral("Quantity"));

    quantity.textInterface()->setSelection(0, 1, 2);
    int start = -1;
    int end = -1;
    quantity.textInterface()->selection(0, &start, &end);
    QCOMPARE(std::make_pair(start, end), std::make_pair(1, 2));
    QCOMPARE(box->selectedText(), QStringLiteral("2"));
}

void AccessibleWindowTest::accessKeysReadAlike_data() {
    QTest::addColumn<QString>("keyBinding");
    // As Qt reads a push button's: Alt and the capital letter, whatever its case in the caption.
    for (const orvanne::window::ControlRow& row : orvanne::window::controlRows()) {
        if (row.kind() != orvanne::window::ControlKind::OptionButton) continue;
        const QChar key = orvanne::window::fromUtf8(row.caption.substr(row.caption.find('&') + 1))
                              .front()
                              .toUpper();
        QTest::newRow(std::string{row.name}.c_str()) << QStringLiteral("Alt+") + key;
    }
    QTest::newRow("cmdCalculate") << "Alt+C";
    QTest::newRow("cmdClear") << "Alt+L";
    QTest::newRow("cmdNewOrder") << "Alt+N";
}

void AccessibleWindowTest::accessKeysReadAlike() {
    QFETCH(QString, keyBinding);
    FrmBilling billingWindow(unitedStates());
    // A push button offers its press only while it shows.
    billingWindow.show();
    QAccessibleInterface& pressed = accessible(*control(billingWindow, QTest::currentDataTag()));
    QAccessibleActionInterface* actions = pressed.actionInterface();
    QVERIFY(actions != nullptr);
    // A screen reader reads the key binding of the first action.
    QCOMPARE(actions->keyBindingsForAction(actions->actionNames().value(0)),
             QStringList{keyBinding});
}

void AccessibleWindowTest::optionsNotLabelledByTheirFrame() {
    FrmBilling billingWindow(unitedStates());
    QWidget* frame = control(billingWindow, "Frame1");
    for (const char* name : {"optCappuccino", "optEspresso", "optIcedCappuccino"}) {
        QAccessibleInterface& option = accessible(*control(billingWindow, name));
        QCOMPARE(option.role(), QAccessible::RadioButton);
        for (const auto& relation : option.relations(QAccessible::Label)) {
            QVERIFY2(relation.first->object() != frame, name);
        }
        // Selecting works through the interface as by the key.
        option.actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(option.state().checked);
        QVERIFY(qobject_cast<QRadioButton*>(option.object())->isChecked());
    }
}

void AccessibleWindowTest::resultCaptionsLeftToTheirLabels() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    for (const char* name : {"Label2", "Label3", "Label4", "Label5"}) {
        QAccessibleInterface& caption = accessible(*control(billingWindow, name));
        QVERIFY2(caption.state().invisible, name);
        QVERIFY(!caption.text(QAccessible::Name).isEmpty());
    }
    // The caption of the quantity box is its label, not a result's.
    QVERIFY(!accessible(*control(billingWindow, "Label1")).state().invisible);
    QCOMPARE(accessible(*control(billingWindow, "Label1")).text(QAccessible::Name),
             QStringLiteral("Quantity"));
}

// A screen reader that met a box as it last hid may read it as it was then (not showing, the
// old prompt); each showing is a box it has not met, its prompt too.
void AccessibleWindowTest::eachShowingIsANewBox() {
    QWidget owner;
    orvanne::window::MessageBox messageBox(owner);
    ModalBoxes boxes;
    struct Met {
        QAccessible::Id box;
        QAccessible::Id prompt;
        QString text;
    };
    std::vector<Met> met;
    const QStringList shown{QStringLiteral("First"), QStringLiteral("Second"),
                            QStringLiteral("Second")};
    for (const QString& prompt : shown) {
        boxes.whileNextIsOpen([&met](QMessageBox& box) {
            QAccessibleInterface& label =
                accessible(*box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            met.push_back({QAccessible::uniqueId(&accessible(box)), QAccessible::uniqueId(&label),
                           label.text(QAccessible::Name)});
        });
        messageBox.show(prompt, QStringLiteral("Title"), orvanne::billing::MessageIcon::Warning);
    }
    QCOMPARE(met.size(), 3u);
    for (std::size_t showing = 0; showing < met.size(); ++showing) {
        QCOMPARE(met[showing].text, shown[static_cast<int>(showing)]);
        if (showing == 0) continue;
        QVERIFY(met[showing].box != met[showing - 1].box);
        QVERIFY(met[showing].prompt != met[showing - 1].prompt);
    }
}

// A screen reader reads a box the moment it opens, ahead of the results told before it that it
// has not read yet: the box opens once they are read; where nothing reads them, it opens still.
void AccessibleWindowTest::boxOpensOnceTheResultsAreRead() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    const Announcements announcements;
    const ModalBoxes boxes;
    pressAll({"3", "Return", "Alt+N"});
    bool boxOpenAsRead = true;
    QStringList read;
    // The first thing the event loop does once the summary has been asked for.
    QTimer::singleShot(0, [&] {
        boxOpenAsRead = QApplication::activeModalWidget() != nullptr;
        read = announcements.told();
    });
    pressAll({"Alt+S"});
    QCOMPARE(read, (QStringList{toldItem("3 Cappuccino", kThreeCappuccino),
                                "Order closed, totals cleared"}));
    QVERIFY(!boxOpenAsRead);
    QCOMPARE(boxes.shown().size(), 1u);

    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != nullptr,
                             orvanne::testing::waitLimitMs());
    pressAll({"1", "Return", "Alt+S"});
    QCOMPARE(boxes.shown().size(), 2u);
}

QTEST_MAIN(AccessibleWindowTest)
#include "accessible_window_test.moc"
