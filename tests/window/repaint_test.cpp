// SPDX-License-Identifier: MIT
// A changed control repaints itself alone: typing a digit, choosing a drink, pricing an item and
// clearing the entry leave the frames and the captions unpainted, and what the window shows
// after those partial repaints is what it shows painted afresh in the same state.
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <map>

#include "wait_limit.h"
#include "window/frm_billing.h"
#include "window_fixture.h"

using orvanne::testing::waitLimitMs;
using orvanne::window::FrmBilling;
using namespace orvanne::window::testing;

namespace {

// Counts the paints of every control of a window.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(const QWidget& window) {
        for (QWidget* widget : window.findChildren<QWidget*>()) widget->installEventFilter(this);
    }

    int paints(const QWidget& widget) const {
        const auto found = paints_.find(&widget);
        return found == paints_.end() ? 0 : found->second;
    }

    // The names of the painted controls among `widgets`.
    template <typename Widget>
    QStringList paintedAmong(const QList<Widget*>& widgets) const {
        QStringList painted;
        for (const Widget* widget : widgets) {
            if (paints(*widget) > 0) painted.append(widget->objectName());
        }
        return painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_[watched];
        return false;
    }

private:
    std::map<const QObject*, int> paints_;
};

// The controls that repaint by themselves once the window has been painted as a whole.
QList<QWidget*> repaintingControls(const QWidget& window) {
    QList<QWidget*> controls{control<QLineEdit>(window, "txtQuantity")};
    for (QLabel* label : resultLabels(window)) controls.append(label);
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) controls.append(option);
    return controls;
}

// The window shown and painted, and every control that repaints by itself ready to do so.
bool shownAndSettled(FrmBilling& window) {
    if (!showActive(window)) return false;
    const QList<QWidget*> controls = repaintingControls(window);
    return QTest::qWaitFor(
        [&] {
            return std::ranges::all_of(controls, [](const QWidget* widget) {
                return widget->testAttribute(Qt::WA_OpaquePaintEvent);
            });
        },
        waitLimitMs());
}

QImage shownOnScreen(const QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The fixed controls: frames and captions; the result labels are left out.
QList<QWidget*> fixedControls(const QWidget& window) {
    QList<QWidget*> fixed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool result = resultLabels(window).contains(widget);
        if (qobject_cast<QGroupBox*>(widget) != nullptr ||
            (qobject_cast<QLabel*>(widget) != nullptr && !result)) {
            fixed.append(widget);
        }
    }
    return fixed;
}

// The window painted as a whole, each control over what lies behind it as the style paints
// it: its controls told that the palette changed, as a change of the desktop's colours tells
// them, and the window updated.
QImage paintedAsAWhole(QWidget& window, const PaintCounter& counter) {
    for (QWidget* widget : repaintingControls(window)) {
        QEvent changed(QEvent::PaletteChange);
        QCoreApplication::sendEvent(widget, &changed);
    }
    const QWidget& frame = *control(window, "Frame2");
    const int framePaints = counter.paints(frame);
    window.update();
    if (!QTest::qWaitFor([&] { return counter.paints(frame) > framePaints; }, waitLimitMs()))
        return {};
    QCoreApplication::processEvents();
    return shownOnScreen(window);
}

enum class PaletteChange { BeforeShown, WhileShown };

// A window whose palette changes before it is shown or once it is, then an item priced.
QImage pricedWithChangedPalette(PaletteChange when) {
    FrmBilling billingWindow(unitedStates());
    QPalette changed = billingWindow.palette();
    changed.setColor(QPalette::Window, QColor(0xd0, 0xe0, 0xf0));
    if (when == PaletteChange::BeforeShown) billingWindow.setPalette(changed);
    if (!shownAndSettled(billingWindow)) return {};
    const PaintCounter counter(billingWindow);
    if (when == PaletteChange::WhileShown) {
        billingWindow.setPalette(changed);
        const QWidget& frame = *control(billingWindow, "Frame2");
        if (!QTest::qWaitFor([&] { return counter.paints(frame) > 0; }, waitLimitMs())) return {};
        QCoreApplication::processEvents();
    }
    type(QStringLiteral("5"));
    press(Qt::Key_Return);
    const QWidget& total = *control(billingWindow, "lblTotal");
    if (!QTest::qWaitFor([&] { return counter.paints(total) > 0; }, waitLimitMs())) return {};
    QCoreApplication::processEvents();
    return shownOnScreen(billingWindow);
}

}  // namespace

class RepaintTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QVERIFY(nothingLeftOpen()); }
    void changedControlsRepaintAlone_data();
    void changedControlsRepaintAlone();
    void partialRepaintsShowWhatAFreshPaintShows_data();
    void partialRepaintsShowWhatAFreshPaintShows();
    void repaintsAfterAPaletteChangeShowTheNewColours();
};

// A steady caret: a blink between the two pictures would tell them apart.
void RepaintTest::initTestCase() {
    QVERIFY(expectedLibraryLoaded());
    QApplication::setCursorFlashTime(0);
}

namespace {

// Typed in one burst; the last control named is the last the keys change.
void addOrderRows() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("lastChanged");
    const QKeySequence enter(Qt::Key_Return);
    const QKeySequence esc(Qt::Key_Escape);
    const QKeySequence espresso(Qt::ALT | Qt::Key_O);
    QTest::newRow("digit") << "7" << QList<QKeySequence>{} << "txtQuantity";
    QTest::newRow("price") << "3" << QList<QKeySequence>{enter} << "lblTotal";
    QTest::newRow("clear") << "3" << QList<QKeySequence>{enter, esc} << "lblItemAmount";
    QTest::newRow("erase and price again")
        << "42" << QList<QKeySequence>{enter, QKeySequence(Qt::Key_Backspace), enter} << "lblTotal";
    QTest::newRow("choose, price and clear")
        << "2" << QList<QKeySequence>{espresso, enter, esc} << "optEspresso";
}

void typeOrder(const QString& typed, const QList<QKeySequence>& keys) {
    type(typed);
    for (const QKeySequence& key : keys) press(key[0].key(), key[0].keyboardModifiers());
}

// Types the current row's order, then waits until the last control it changes has painted and
// every paint it started has run.
void typeRowAndAwaitItsLastPaint(const QWidget& window, const PaintCounter& counter) {
    QFETCH(QString, typed);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, lastChanged);
    typeOrder(typed, keys);
    const QWidget* last = control(window, qPrintable(lastChanged));
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints(*last) > 0, waitLimitMs());
    QCoreApplication::processEvents();
}

}  // namespace

void RepaintTest::changedControlsRepaintAlone_data() { addOrderRows(); }

void RepaintTest::changedControlsRepaintAlone() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(shownAndSettled(billingWindow));
    const PaintCounter counter(billingWindow);

    typeRowAndAwaitItsLastPaint(billingWindow, counter);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(counter.paintedAmong(fixedControls(billingWindow)), QStringList{});
}

void RepaintTest::partialRepaintsShowWhatAFreshPaintShows_data() { addOrderRows(); }

void RepaintTest::partialRepaintsShowWhatAFreshPaintShows() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(shownAndSettled(billingWindow));
    const PaintCounter counter(billingWindow);
    typeRowAndAwaitItsLastPaint(billingWindow, counter);
    if (QTest::currentTestFailed()) return;
    const QImage repaintedInParts = shownOnScreen(billingWindow);

    const QImage paintedAfresh = paintedAsAWhole(billingWindow, counter);
    QVERIFY(!paintedAfresh.isNull());
    QCOMPARE(repaintedInParts, paintedAfresh);
}

// The desktop's colours change once the window is shown: the copies taken before must not
// show, and the window, once an item is priced, looks as one that had those colours from the
// start.
void RepaintTest::repaintsAfterAPaletteChangeShowTheNewColours() {
    const QImage changedWhileShown = pricedWithChangedPalette(PaletteChange::WhileShown);
    const QImage changedBeforeShown = pricedWithChangedPalette(PaletteChange::BeforeShown);
    QVERIFY(!changedBeforeShown.isNull());
    QCOMPARE(changedWhileShown, changedBeforeShown);
}

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
