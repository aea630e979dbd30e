// SPDX-License-Identifier: MIT
// Every caption shows whole in the toolkit's default font, at whatever scale the toolkit draws
// (this test also runs with QT_SCALE_FACTOR=2) and in the desktop fonts people use (it runs once
// for each font that ORVANNE_TEST_FONT names as "Family,points"): the room each caption needs is
// measured by the suite's one rule for it (caption_room.h), against the room the style gives. The
// layout scale is the least that fits, and the window keeps its font.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "caption_room.h"
#include "window/frm_billing.h"
#include "window/layout/label_room.h"
#include "window/layout/layout.h"
#include "window/layout/layout_scale.h"
#include "window/utf8_text.h"
#include "window_fixture.h"

using orvanne::window::FrmBilling;
using namespace orvanne::window::testing;

namespace {

int metric(const QWidget& widget, QStyle::PixelMetric which) {
    return widget.style()->pixelMetric(which, nullptr, &widget);
}

bool isInk(QRgb pixel) { return qGray(pixel) < 96; }

bool rowHasInk(const QImage& image, int y, int inset) {
    for (int x = inset; x < image.width() - inset; ++x) {
        if (isInk(image.pixel(x, y))) return true;
    }
    return false;
}

// The lines of text drawn: runs of rows with dark ink, text being black on a light button, at
// least `lineHeight` rows high, which leaves out the underline of an access key.
int textLines(const QImage& image, int inset, int lineHeight) {
    int lines = 0;
    int run = 0;
    for (int y = inset; y < image.height() - inset; ++y) {
        if (rowHasInk(image, y, inset)) {
            ++run;
            continue;
        }
        if (run >= lineHeight) ++lines;
        run = 0;
    }
    return lines + (run >= lineHeight ? 1 : 0);
}

// Whether any dark ink touches the columns just inside the button's frame, as a clipped
// caption would.
bool inkAtSides(const QImage& image, int inset) {
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x : {inset, image.width() - inset - 1}) {
            if (isInk(image.pixel(x, y))) return true;
        }
    }
    return false;
}

double layoutScale(const FrmBilling& window) { return window.twipScale().layoutScale(); }

QString fileNameOf(const QFont& font) {
    return QStringLiteral("caption-fit-%1-%2.png")
        .arg(font.family().replace(u' ', u'-'))
        .arg(font.pointSize());
}

}  // namespace

class CaptionFitTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QVERIFY(nothingLeftOpen()); }
    void scaleFactorApplies();
    void scaleIsTheLeastThatFitsAndStaysFitting();
    void keepsItsFontWhenTheApplicationsChanges();
    void captions_data();
    void captions();
    void wrappedButtonsDrawTheirLines_data();
    void wrappedButtonsDrawTheirLines();
};

void CaptionFitTest::initTestCase() { QVERIFY(applyTestFont()); }

// The least scale from 1 in steps of 1/100 that fits (no step below it fits, whether or not the
// fit can turn back to false on the way up), the window's size is what it gives, and
// every larger step fits too, so the choice does not flicker between neighbouring scales. The
// window as laid out is saved for people to look at.
void CaptionFitTest::scaleIsTheLeastThatFitsAndStaysFitting() {
    FrmBilling billingWindow(unitedStates());
    const double scale = layoutScale(billingWindow);
    const int least = static_cast<int>(std::lround(scale * 100));
    for (int step = 100; step < least; ++step) {
        QVERIFY2(!captionsWholeAt(billingWindow, billingWindow.controls(), step / 100.0),
                 qPrintable(QString::number(step)));
    }
    for (int step = least; step <= least + 50; ++step) {
        QVERIFY2(captionsWholeAt(billingWindow, billingWindow.controls(), step / 100.0),
                 qPrintable(QString::number(step)));
    }
    const double pixelsPerTwip = billingWindow.twipScale().pixelsPerTwipX();
    QCOMPARE(billingWindow.width(),
             static_cast<int>(std::lround(orvanne::window::kClientWidth * pixelsPerTwip)));
    QVERIFY(showActive(billingWindow));
    const QFont font = QApplication::font();
    QVERIFY(billingWindow.grab().save(fileNameOf(font)));
    qInfo("%s %d pt: layout scale %.2f, window %d x %d", qPrintable(font.family()),
          font.pointSize(), scale, billingWindow.width(), billingWindow.height());
}

// The layout is worked out once, so a later change of the application's font (as a settings
// tool makes) must not reach the controls.
void CaptionFitTest::keepsItsFontWhenTheApplicationsChanges() {
    const QFont starting = QApplication::font();
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    QFont larger = starting;
    larger.setPointSize(starting.pointSize() + 5);
    QApplication::setFont(larger);
    QCoreApplication::processEvents();

    bool kept = true;
    for (const QWidget* widget : billingWindow.findChildren<QWidget*>()) {
        if (widget->font() != starting) kept = false;
    }
    const bool whole =
        captionsWholeAt(billingWindow, billingWindow.controls(), layoutScale(billingWindow));
    QApplication::setFont(starting);
    QVERIFY(kept);
    QVERIFY(whole);
}

void CaptionFitTest::scaleFactorApplies() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    const double expected = factor.isEmpty() ? 1.0 : factor.toDouble();
    QCOMPARE(billingWindow.devicePixelRatioF(), expected);
}

void CaptionFitTest::captions_data() {
    QTest::addColumn<QString>("name");
    for (const orvanne::window::ControlRow& row : orvanne::window::controlRows()) {
        const QString name = orvanne::window::fromUtf8(row.name);
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Measured by the suite's one rule for a caption shown whole (caption_room.h).
void CaptionFitTest::captions() {
    QFETCH(QString, name);
    FrmBilling billingWindow(unitedStates());
    QWidget* widget = billingWindow.findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    const std::optional<QString> lack = captionLacksRoom(*widget);
    QVERIFY2(!lack, qPrintable(lack.value_or(QString())));
    // The layout scale measures a label with one layout of its text, which must come to what
    // the toolkit's own measure gives in this font.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        QCOMPARE(orvanne::window::labelRoom(*label), label->sizeHint());
    }
}

void CaptionFitTest::wrappedButtonsDrawTheirLines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");  // 0 where the font decides between one and two

    // About twice as wide as their buttons at the scale that fits the options' captions.
    QTest::newRow("cmdCalculate") << "cmdCalculate" << 2;
    QTest::newRow("cmdClear") << "cmdClear" << 2;
    QTest::newRow("cmdNewOrder") << "cmdNewOrder" << 0;
    QTest::newRow("cmdSummary") << "cmdSummary" << 0;
    QTest::newRow("cmdExit") << "cmdExit" << 1;
}

// The drawing, not only the arithmetic: the two captions far too wide for one line are drawn
// on two, no caption on more than two, and no text cut off at the sides.
void CaptionFitTest::wrappedButtonsDrawTheirLines() {
    QFETCH(QString, name);
    QFETCH(int, lines);
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    auto* button = billingWindow.findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);

    const QImage image = button->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const int inset =
        static_cast<int>(std::ceil((metric(*button, QStyle::PM_DefaultFrameWidth) + 1) * ratio));
    const int lineHeight = static_cast<int>(button->fontMetrics().ascent() * ratio / 2);
    const int drawn = textLines(image, inset, lineHeight);
    if (lines > 0) {
        QCOMPARE(drawn, lines);
    } else {
        QVERIFY2(drawn == 1 || drawn == 2, qPrintable(QString::number(drawn)));
    }
    QVERIFY(!inkAtSides(image, inset));
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
