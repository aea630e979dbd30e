// SPDX-License-Identifier: MIT
// The billing window's controls against the layout they were designed to: kinds, containers,
// captions, places in twips, tab indexes, stacking, starting values, accessible texts, icon.
#include "window/layout/layout.h"

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <array>
#include <cmath>

#include "window/frm_billing.h"
#include "window/layout/layout_scale.h"
#include "window/widgets/wrapping_button.h"
#include "window_fixture.h"

using orvanne::window::FrmBilling;
using orvanne::window::WrappingButton;
using namespace orvanne::window::testing;

namespace {

QString captionOf(const QWidget& widget) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) return frame->title();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) return box->text();
    return QStringLiteral("(no caption)");
}

// Whether `pixels` is the nearest whole pixel to `twips` at this many pixels to the twip.
bool isNearestPixel(int pixels, double pixelsPerTwip, int twips) {
    return std::abs(pixels - twips * pixelsPerTwip) <= 0.5 + 1e-9;
}

QString accessibleText(QWidget& widget, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible != nullptr ? accessible->text(which) : QStringLiteral("(not accessible)");
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

}  // namespace

class LayoutTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(nothingLeftOpen()); }

    void controls_data();
    void controls();
    void stackingOrder_data();
    void stackingOrder();
    void window();
    void layoutScaleIsTheLeastThatFits();
    void startingState();
    void accessibleTexts_data();
    void accessibleTexts();
    void resultLabelsAreNamedByCaptionAndValue();
    void icon();
    void accessKeysAreUnderlined();
};

void LayoutTest::controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("bordered");

    // Left, top, width and height in twips, from the top-left corner of the container.
    const auto row = [](const char* name, const char* kind, const char* container,
                        const char* caption, QRect twips, bool bordered = false) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(container)
                            << QString::fromLatin1(caption) << twips << bordered;
    };
    row("Frame3", "QGroupBox", "frmBilling", "", {360, 2400, 5772, 1332});
    row("lblTotal", "QLabel", "Frame3", "", {2040, 960, 1572, 252}, true);
    row("lblTax", "QLabel", "Frame3", "", {2040, 600, 1572, 252}, true);
    row("lblSubTotal", "QLabel", "Frame3", "", {2040, 240, 1572, 252}, true);
    row("Label4", "QLabel", "Frame3", "Total Due", {240, 840, 1332, 252});
    row("Label3", "QLabel", "Frame3", "Tax ", {240, 540, 1332, 252});
    row("Label2", "QLabel", "Frame3", "SubTotal", {240, 240, 1332, 252});
    row("cmdNewOrder", "QPushButton", "frmBilling", "&New Order", {1320, 3840, 852, 492});
    row("Frame1", "QGroupBox", "frmBilling", "Coffee Selections", {3600, 120, 2415, 2175});
    row("optIcedCappuccino", "QRadioButton", "Frame1", "Iced Ca&ppuccino   $2.50",
        {240, 1800, 2055, 255});
    row("optIcedLatte", "QRadioButton", "Frame1", "&Iced Latte  $2.50", {240, 1440, 1815, 255});
    row("optLatte", "QRadioButton", "Frame1", "La&tte  $1.75", {240, 1080, 1335, 255});
    row("optEspresso", "QRadioButton", "Frame1", "Espress&o  $2.25", {240, 720, 1455, 255});
    row("optCappuccino", "QRadioButton", "Frame1", "C&appuccino  $2", {240, 360, 1455, 255});
    row("cmdExit", "QPushButton", "frmBilling", "E&xit", {3720, 3840, 852, 492});
    row("cmdSummary", "QPushButton", "frmBilling", "&Summary", {2520, 3840, 852, 492});
    row("cmdClear", "QPushButton", "frmBilling", "C&lear for Next Item", {1920, 1200, 852, 492});
    row("cmdCalculate", "QPushButton", "frmBilling", "&Calculate Selection", {600, 1200, 852, 492});
    row("Frame2", "QGroupBox", "frmBilling", "Order Information", {360, 0, 5772, 2412});
    row("txtQuantity", "QLineEdit", "Frame2", "", {1200, 480, 612, 288});
    row("lblItemAmount", "QLabel", "Frame2", "", {1320, 1920, 1092, 252}, true);
    row("Label5", "QLabel", "Frame2", "Item Amount", {240, 1920, 1212, 252});
    row("Label1", "QLabel", "Frame2", "&Quantity", {360, 480, 735, 255});
}

void LayoutTest::controls() {
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, bordered);

    FrmBilling billingWindow(unitedStates());
    QWidget* widget = control(billingWindow, QTest::currentDataTag());
    QVERIFY2(widget->inherits(kind.toLatin1().constData()), widget->metaObject()->className());
    QVERIFY(widget->parentWidget() != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(captionOf(*widget), caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->frameShape() != QFrame::NoFrame, bordered);
        if (bordered) QCOMPARE(label->lineWidth(), 1);
    }

    const double perTwipX = billingWindow.twipScale().pixelsPerTwipX();
    const double perTwipY = billingWindow.twipScale().pixelsPerTwipY();
    const QRect pixels = widget->geometry();
    QVERIFY2(isNearestPixel(pixels.x(), perTwipX, twips.x()), "left");
    QVERIFY2(isNearestPixel(pixels.y(), perTwipY, twips.y()), "top");
    QVERIFY2(isNearestPixel(pixels.width(), perTwipX, twips.width()), "width");
    QVERIFY2(isNearestPixel(pixels.height(), perTwipY, twips.height()), "height");
}

void LayoutTest::stackingOrder_data() {
    QTest::addColumn<QStringList>("frontToBack");

    QTest::newRow("frmBilling") << QStringList{"Frame3",       "cmdNewOrder", "Frame1",
                                               "cmdExit",      "cmdSummary",  "cmdClear",
                                               "cmdCalculate", "Frame2"};
    QTest::newRow("Frame1") << QStringList{"optIcedCappuccino", "optIcedLatte", "optLatte",
                                           "optEspresso", "optCappuccino"};
    QTest::newRow("Frame2") << QStringList{"txtQuantity", "lblItemAmount", "Label5", "Label1"};
    QTest::newRow("Frame3") << QStringList{"lblTotal", "lblTax", "lblSubTotal",
                                           "Label4",   "Label3", "Label2"};
}

void LayoutTest::stackingOrder() {
    QFETCH(QStringList, frontToBack);

    FrmBilling billingWindow(unitedStates());
    QWidget* container = QTest::currentDataTag() == QByteArray("frmBilling")
                             ? &billingWindow
                             : control(billingWindow, QTest::currentDataTag());
    // A widget's children are listed from the back of the stacking order to the front.
    QStringList actual;
    for (const QObject* child : container->children()) {
        if (child->isWidgetType()) actual.prepend(child->objectName());
    }
    QCOMPARE(actual, frontToBack);
}

void LayoutTest::window() {
    FrmBilling billingWindow(unitedStates());
    QCOMPARE(billingWindow.objectName(), QStringLiteral("frmBilling"));
    QCOMPARE(billingWindow.windowTitle(), QStringLiteral("Orvanne"));

    // One layout scale for both directions on top of each one's dots per inch, never below the
    // plain 15 twips to the pixel.
    const orvanne::window::TwipScale& scale = billingWindow.twipScale();
    QCOMPARE(scale.pixelsPerTwipX(), billingWindow.logicalDpiX() / 1440.0 * scale.layoutScale());
    QCOMPARE(scale.pixelsPerTwipY(), billingWindow.logicalDpiY() / 1440.0 * scale.layoutScale());
    QVERIFY(scale.layoutScale() >= 1.0);

    QVERIFY(
        isNearestPixel(billingWindow.width(), billingWindow.twipScale().pixelsPerTwipX(), 6720));
    QVERIFY(
        isNearestPixel(billingWindow.height(), billingWindow.twipScale().pixelsPerTwipY(), 4455));
    QCOMPARE(billingWindow.minimumSize(), billingWindow.size());
    QCOMPARE(billingWindow.maximumSize(), billingWindow.size());

    // Centred before it is shown, when the window frame is not known yet: off by at most the
    // frame's thickness. A window larger than the screen (this test also runs with
    // QT_SCALE_FACTOR=3) keeps its top-left corner, title bar included, on the screen.
    QVERIFY(showActive(billingWindow));
    const QRect available = billingWindow.screen()->availableGeometry();
    const QRect frame = billingWindow.frameGeometry();
    QVERIFY2(available.contains(frame.topLeft()),
             qPrintable(QStringLiteral("%1,%2").arg(frame.left()).arg(frame.top())));
    const QSize border = frame.size() - billingWindow.size();
    if (frame.width() <= available.width()) {
        QVERIFY(std::abs(frame.center().x() - available.center().x()) <= border.width() + 1);
    }
    if (frame.height() <= available.height()) {
        QVERIFY(std::abs(frame.center().y() - available.center().y()) <= border.height() + 1);
    }
}

// The window is no larger than its captions need: every smaller step of the scale clips one.
void LayoutTest::layoutScaleIsTheLeastThatFits() {
    FrmBilling billingWindow(unitedStates());
    const double scale = billingWindow.twipScale().layoutScale();
    QVERIFY(captionsWholeAt(billingWindow, billingWindow.controls(), scale));
    for (int step = 100; step < std::lround(scale * 100); ++step) {
        QVERIFY2(!captionsWholeAt(billingWindow, billingWindow.controls(), step / 100.0),
                 qPrintable(QString::number(step)));
    }
}

void LayoutTest::startingState() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));

    QCOMPARE(focusName(), QStringLiteral("txtQuantity"));
    QCOMPARE(control<QLineEdit>(billingWindow, "txtQuantity")->text(), QString());
    QCOMPARE(resultCaptions(billingWindow), (QStringList{"", "", "", ""}));
    QVERIFY(control<QRadioButton>(billingWindow, "optCappuccino")->isChecked());
    for (const char* name : {"optEspresso", "optLatte", "optIcedLatte", "optIcedCappuccino"}) {
        QVERIFY2(!control<QRadioButton>(billingWindow, name)->isChecked(), name);
    }
}

void LayoutTest::accessibleTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Buttons, options and fixed labels are called by their caption as shown; a frame without
    // a caption and the text box by what they hold.
    const auto row = [](const char* control, const char* name, const char* description = "") {
        QTest::newRow(control) << QString::fromLatin1(name) << QString::fromLatin1(description);
    };
    row("Frame1", "Coffee Selections");
    row("Frame2", "Order Information");
    row("Frame3", "Order Totals");
    row("Label1", "Quantity");
    row("Label2", "SubTotal");
    row("Label3", "Tax");
    row("Label4", "Total Due");
    row("Label5", "Item Amount");
    row("txtQuantity", "Quantity");
    row("optCappuccino", "Cappuccino  $2");
    row("optEspresso", "Espresso  $2.25");
    row("optLatte", "Latte  $1.75");
    row("optIcedLatte", "Iced Latte  $2.50");
    row("optIcedCappuccino", "Iced Cappuccino   $2.50");
    row("cmdCalculate", "Calculate Selection");
    row("cmdClear", "Clear for Next Item");
    row("cmdNewOrder", "New Order");
    row("cmdSummary", "Summary");
    row("cmdExit", "Exit");
    // A result label is described by the label beside it and called by that caption and the
    // value it shows, none at start; not by the caption of the frame around it.
    row("lblItemAmount", "Item Amount", "Item Amount");
    row("lblSubTotal", "SubTotal", "SubTotal");
    row("lblTax", "Tax", "Tax");
    row("lblTotal", "Total Due", "Total Due");
}

void LayoutTest::accessibleTexts() {
    QFETCH(QString, name);
    QFETCH(QString, description);

    FrmBilling billingWindow(unitedStates());
    QWidget* widget = control(billingWindow, QTest::currentDataTag());
    QCOMPARE(accessibleText(*widget, QAccessible::Name), name);
    QCOMPARE(accessibleText(*widget, QAccessible::Description), description);
}

void LayoutTest::resultLabelsAreNamedByCaptionAndValue() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    type(QStringLiteral("3"));
    press(Qt::Key_Return);

    // Three Cappuccino at $2: 6.00, tax 0.48.
    const std::array<std::array<const char*, 3>, 4> shown{{
        {"lblItemAmount", "$6.00", "Item Amount $6.00"},
        {"lblSubTotal", "$6.00", "SubTotal $6.00"},
        {"lblTax", "0.48", "Tax 0.48"},
        {"lblTotal", "$6.48", "Total Due $6.48"},
    }};
    for (const auto& [name, value, spoken] : shown) {
        QLabel* label = control<QLabel>(billingWindow, name);
        QCOMPARE(label->text(), QString::fromLatin1(value));
        QCOMPARE(accessibleText(*label, QAccessible::Name), QString::fromLatin1(spoken));
    }
}

void LayoutTest::icon() {
    FrmBilling billingWindow(unitedStates());
    const QIcon icon = billingWindow.windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));

    for (const int side : {32, 16}) {
        // The pictures as drawn, at any scale factor.
        const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY2(distinctColours(image) <= 16, "a picture in 16 colours");
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // Yellow a quarter of the way in, between the edge and the eyes.
        const QColor face = image.pixelColor(side / 2, side / 8 + 1);
        QVERIFY2(face.red() > 200 && face.green() > 150 && face.blue() < 120,
                 qPrintable(face.name()));
    }
}

void LayoutTest::accessKeysAreUnderlined() {
    FrmBilling billingWindow(unitedStates());
    for (QWidget* widget : billingWindow.findChildren<QWidget*>()) {
        QVERIFY2(widget->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, widget) != 0,
                 qPrintable(widget->objectName()));
    }

    // The push button draws its own caption: the underlined x is all that tells these apart.
    auto* exitButton = control<WrappingButton>(billingWindow, "cmdExit");
    WrappingButton plain(QStringLiteral("Exit"), &billingWindow);
    plain.setStyle(exitButton->style());
    plain.setGeometry(exitButton->geometry());
    QVERIFY(exitButton->grab().toImage() != plain.grab().toImage());
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
