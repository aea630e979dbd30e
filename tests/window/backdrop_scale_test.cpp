// SPDX-License-Identifier: MIT
// Every control that paints over a copy of what lies behind it shows, on screen, the very
// pixels a stock widget of its class, with the same frame, text and state, shows in its place:
// the result labels with their sunken border and an amount, the drink options. Run at the scale
// the environment gives (QT_SCALE_FACTOR, or Xft.dpi on X11), fractional ones included, which
// ORVANNE_EXPECT_SCALE names so that a scale that did not take cannot pass as 1.
#include <QLabel>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <memory>

#include "wait_limit.h"
#include "window/frm_billing.h"
#include "window_fixture.h"

using orvanne::testing::waitLimitMs;
using orvanne::window::FrmBilling;
using namespace orvanne::window::testing;

namespace {

// Counts one widget's paints.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    int paints_ = 0;
};

QList<QWidget*> backdropControls(const QWidget& window) {
    QList<QWidget*> controls;
    for (QLabel* label : resultLabels(window)) controls.append(label);
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) controls.append(option);
    return controls;
}

// The stock widget that `control` stands for, with its frame, text and state.
std::unique_ptr<QWidget> stockTwin(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        auto twin = std::make_unique<QLabel>(label->text(), label->parentWidget());
        twin->setTextFormat(Qt::PlainText);
        twin->setFrameStyle(label->frameStyle());
        twin->setLineWidth(label->lineWidth());
        return twin;
    }
    const auto& option = *qobject_cast<const QRadioButton*>(&control);
    auto twin = std::make_unique<QRadioButton>(option.text(), option.parentWidget());
    twin->setAutoExclusive(false);
    twin->setChecked(option.isChecked());
    return twin;
}

// The screen's pixels under `widget`: every pixel it paints into, whole pixels at a fractional
// scale.
QImage onScreen(const QWidget& widget) {
    const QWidget& window = *widget.window();
    const qreal ratio = window.devicePixelRatioF();
    const QRectF area(QPointF(widget.mapTo(&window, QPoint(0, 0))) * ratio,
                      QSizeF(widget.size()) * ratio);
    return window.screen()->grabWindow(window.winId()).toImage().copy(area.toAlignedRect());
}

bool paintedOnce(QWidget& widget, const std::function<void()>& change) {
    const PaintCount count(widget);
    change();
    const bool painted = QTest::qWaitFor([&] { return count.paints() > 0; }, waitLimitMs());
    QCoreApplication::processEvents();
    return painted;
}

}  // namespace

class BackdropScaleTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(nothingLeftOpen()); }

    void controlsShowWhatStockWidgetsShow() {
        FrmBilling window(unitedStates());
        QVERIFY(showActive(window));
        const QList<QWidget*> controls = backdropControls(window);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::ranges::all_of(controls, [](const QWidget* widget) {
                    return widget->testAttribute(Qt::WA_OpaquePaintEvent);
                });
            },
            waitLimitMs()));
        const QByteArray expected = qgetenv("ORVANNE_EXPECT_SCALE");
        if (!expected.isEmpty()) QCOMPARE(window.devicePixelRatioF(), expected.toDouble());

        QWidget& total = *control(window, "lblTotal");
        QVERIFY(paintedOnce(total, [] {
            type(QStringLiteral("3"));
            press(Qt::Key_Return);
        }));
        for (QWidget* widget : controls) {
            const QImage shown = onScreen(*widget);
            const std::unique_ptr<QWidget> twin = stockTwin(*widget);
            twin->setGeometry(widget->geometry());
            QVERIFY(paintedOnce(*twin, [&] {
                widget->hide();
                twin->show();
            }));
            const QImage stock = onScreen(*twin);
            if (shown != stock) {
                shown.save(widget->objectName() + QStringLiteral("-shown.png"));
                stock.save(widget->objectName() + QStringLiteral("-stock.png"));
            }
            QVERIFY2(shown == stock, qPrintable(widget->objectName()));
            twin->hide();
            widget->show();
        }
    }
};

QTEST_MAIN(BackdropScaleTest)
#include "backdrop_scale_test.moc"
