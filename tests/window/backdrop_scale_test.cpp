// SPDX-License-Identifier: MIT
// Every control that paints over a copy of what lies behind it shows, on screen, the very
// pixels a stock widget of its class, with the same text and state, shows in its place: the
// drink options whole, the result labels within their border; and each result label's sunken
// border is whole, on every side, on the pixels the window lets the label paint. Run at the scale
// the environment gives (QT_SCALE_FACTOR, or Xft.dpi on X11), fractional ones included, which
// ORVANNE_EXPECT_SCALE names so that a scale that did not take cannot pass as 1, in the font
// that ORVANNE_TEST_FONT names, if set.
#include <QLabel>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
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

QRectF deviceArea(const QWidget& widget) {
    const QWidget& window = *widget.window();
    const qreal ratio = window.devicePixelRatioF();
    return {QPointF(widget.mapTo(&window, QPoint(0, 0))) * ratio, QSizeF(widget.size()) * ratio};
}

QImage windowOnScreen(const QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The screen's pixels under `widget`: every pixel it paints into, whole pixels at a fractional
// scale.
QImage onScreen(const QWidget& widget) {
    return windowOnScreen(*widget.window()).copy(deviceArea(widget).toAlignedRect());
}

// Its pixels less a band along each edge, wide enough for a border.
QImage withinBorder(const QImage& image, qreal ratio) {
    const int band = static_cast<int>(std::ceil(2 * ratio));
    return image.copy(image.rect().marginsRemoved(QMargins(band, band, band, band)));
}

// The device's pixels that the window lets `widget` paint: each edge rounded to the nearest.
QRect ownedPixels(const QWidget& widget) {
    const QRectF area = deviceArea(widget);
    return {QPoint(qRound(area.left()), qRound(area.top())),
            QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1)};
}

// Whether the screen shows a whole sunken border around `owned`: its outermost pixels in the
// palette's dark colour along the top and the left, in its light colour along the bottom and
// the right, as the style shades a sunken panel, every pixel of every side.
bool wholeSunkenBorder(const QImage& screen, const QRect& owned, const QPalette& palette) {
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    const QRgb light = palette.color(QPalette::Light).rgb();
    auto all = [&](QPoint from, QPoint step, int count, QRgb colour) {
        for (int i = 0; i < count; ++i) {
            if (screen.pixel(from + i * step) != colour) return false;
        }
        return true;
    };
    const int width = owned.width();
    const int height = owned.height();
    return all(owned.topLeft(), {1, 0}, width - 1, dark) &&
           all(owned.topLeft(), {0, 1}, height - 1, dark) &&
           all(owned.bottomLeft() + QPoint(1, 0), {1, 0}, width - 1, light) &&
           all(owned.topRight() + QPoint(0, 1), {0, 1}, height - 1, light);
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
    void initTestCase() { QVERIFY(applyTestFont()); }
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
        // Figures of several digits, among them pairs that many fonts kern (11, 14).
        QVERIFY(paintedOnce(total, [] {
            type(QStringLiteral("57"));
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
            twin->hide();
            widget->show();
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (label == nullptr) {
                QVERIFY2(shown == stock, qPrintable(widget->objectName()));
                continue;
            }
            const qreal ratio = window.devicePixelRatioF();
            QVERIFY2(withinBorder(shown, ratio) == withinBorder(stock, ratio),
                     qPrintable(widget->objectName()));
            const QRect owned = ownedPixels(*widget);
            QVERIFY(paintedOnce(*widget, [&] { widget->update(); }));
            QVERIFY2(wholeSunkenBorder(windowOnScreen(window), owned, label->palette()),
                     qPrintable(widget->objectName()));
        }
    }
};

QTEST_MAIN(BackdropScaleTest)
#include "backdrop_scale_test.moc"
