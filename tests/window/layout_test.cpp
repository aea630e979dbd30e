// SPDX-License-Identifier: MIT
// The billing window as its layout table makes it, and what the table must hold: every control
// inside its container, none overlapping another; the fixed places the window promises (its
// name, title and size, the option selected at start, the icon).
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
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "shown_order.h"
#include "window/frm_billing.h"
#include "window/layout/layout_scale.h"
#include "window/utf8_text.h"
#include "window/widgets/wrapping_button.h"
#include "window_fixture.h"

using orvanne::billing::Drink;
using orvanne::window::ControlKind;
using orvanne::window::ControlRow;
using orvanne::window::controlRows;
using orvanne::window::FrmBilling;
using orvanne::window::fromUtf8;
using orvanne::window::kClientHeight;
using orvanne::window::kClientWidth;
using orvanne::window::TwipRect;
using orvanne::window::widgetOf;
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

QString containerName(const ControlRow& row) {
    const auto rows = controlRows();
    const auto frame = std::ranges::find(rows, orvanne::window::ControlMember{row.container},
                                         &ControlRow::control);
    return row.container == nullptr ? fromUtf8(orvanne::window::kWindowName)
                                    : fromUtf8(frame->name);
}

const ControlRow& rowOf(orvanne::window::Member<QLabel> label) {
    const auto rows = controlRows();
    return *std::ranges::find(rows, orvanne::window::ControlMember{label}, &ControlRow::control);
}

// A caption as a screen reader is given it: no ampersand, no blank at its end.
QString spoken(std::string_view caption) {
    QString text = fromUtf8(caption);
    text.remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

// The part of the window a control takes, in the window's coordinates: a fixed label only as
// far as its caption reaches.
QRect occupied(const QWidget& widget) {
    QRect taken = widget.geometry();
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label != nullptr && label->frameShape() == QFrame::NoFrame) {
        taken.setWidth(std::min(taken.width(), label->fontMetrics().horizontalAdvance(
                                                   spoken(label->text().toStdString()))));
    }
    return taken.translated(widget.parentWidget()->mapTo(widget.window(), QPoint{}));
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

    void controls();
    void insideTheirContainers();
    void noControlsOverlap();
    void stackingOrder();
    void window();
    void layoutScaleIsTheLeastThatFits();
    void startingState();
    void accessibleTexts();
    void resultLabelsAreNamedByCaptionAndValue();
    void icon();
    void accessKeysAreUnderlined();
};

// Each row of the layout table as the window makes it: named, in its container, with its
// caption, at its place in twips.
void LayoutTest::controls() {
    FrmBilling billingWindow(unitedStates());
    const double perTwipX = billingWindow.twipScale().pixelsPerTwipX();
    const double perTwipY = billingWindow.twipScale().pixelsPerTwipY();
    for (const ControlRow& row : controlRows()) {
        const QString name = fromUtf8(row.name);
        QWidget& widget = widgetOf(billingWindow.controls(), row.control);
        QCOMPARE(widget.objectName(), name);
        QCOMPARE(widget.parentWidget()->objectName(), containerName(row));
        QCOMPARE(captionOf(widget), fromUtf8(row.caption));
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            QVERIFY2((label->frameShape() != QFrame::NoFrame) == row.settings.showsResult,
                     qPrintable(name));
        }
        const QRect pixels = widget.geometry();
        const TwipRect& twips = row.rect;
        QVERIFY2(isNearestPixel(pixels.x(), perTwipX, twips.left), qPrintable(name + " left"));
        QVERIFY2(isNearestPixel(pixels.y(), perTwipY, twips.top), qPrintable(name + " top"));
        QVERIFY2(isNearestPixel(pixels.width(), perTwipX, twips.width),
                 qPrintable(name + " width"));
        QVERIFY2(isNearestPixel(pixels.height(), perTwipY, twips.height),
                 qPrintable(name + " height"));
    }
}

// Every control lies wholly inside its container, a frame's below the frame's title.
void LayoutTest::insideTheirContainers() {
    FrmBilling billingWindow(unitedStates());
    for (const ControlRow& row : controlRows()) {
        const QWidget& widget = widgetOf(billingWindow.controls(), row.control);
        const QWidget& container = *widget.parentWidget();
        QRect room = container.rect();
        if (const auto* frame = qobject_cast<const QGroupBox*>(&container)) {
            room.setTop(frame->fontMetrics().height() / 2);
        }
        QVERIFY2(room.contains(widget.geometry()), qPrintable(fromUtf8(row.name)));
    }
}

// No two controls that show something overlap: a fixed label by the width its caption takes.
void LayoutTest::noControlsOverlap() {
    FrmBilling billingWindow(unitedStates());
    std::vector<std::pair<QString, QRect>> shown;
    for (const ControlRow& row : controlRows()) {
        if (row.kind() == ControlKind::Frame) continue;
        const QWidget& widget = widgetOf(billingWindow.controls(), row.control);
        shown.emplace_back(fromUtf8(row.name), occupied(widget));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            QVERIFY2(!shown[i].second.intersects(shown[j].second),
                     qPrintable(shown[i].first + " and " + shown[j].first));
        }
    }
}

// Within each container the controls stack in the table's order, front to back.
void LayoutTest::stackingOrder() {
    FrmBilling billingWindow(unitedStates());
    const std::array<QWidget*, 4> containers{&billingWindow, billingWindow.controls().Frame1,
                                             billingWindow.controls().Frame2,
                                             billingWindow.controls().Frame3};
    for (QWidget* container : containers) {
        QStringList expected;
        for (const ControlRow& row : controlRows()) {
            if (containerName(row) == container->objectName()) expected.append(fromUtf8(row.name));
        }
        // A widget's children are listed from the back of the stacking order to the front.
        QStringList actual;
        for (const QObject* child : container->children()) {
            if (child->isWidgetType()) actual.prepend(child->objectName());
        }
        QCOMPARE(actual, expected);
    }
}

void LayoutTest::window() {
    FrmBilling billingWindow(unitedStates());
    QCOMPARE(billingWindow.objectName(), fromUtf8(orvanne::window::kWindowName));
    QCOMPARE(billingWindow.windowTitle(), fromUtf8(orvanne::window::kWindowCaption));

    // One layout scale for both directions on top of each one's dots per inch, never below the
    // plain 15 twips to the pixel.
    const orvanne::window::TwipScale& scale = billingWindow.twipScale();
    QCOMPARE(scale.pixelsPerTwipX(), billingWindow.logicalDpiX() / 1440.0 * scale.layoutScale());
    QCOMPARE(scale.pixelsPerTwipY(), billingWindow.logicalDpiY() / 1440.0 * scale.layoutScale());
    QVERIFY(scale.layoutScale() >= 1.0);

    QVERIFY(isNearestPixel(billingWindow.width(), billingWindow.twipScale().pixelsPerTwipX(),
                           kClientWidth));
    QVERIFY(isNearestPixel(billingWindow.height(), billingWindow.twipScale().pixelsPerTwipY(),
                           kClientHeight));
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
    for (const ControlRow& row : controlRows()) {
        if (row.kind() != ControlKind::OptionButton) continue;
        const auto* option =
            qobject_cast<QRadioButton*>(&widgetOf(billingWindow.controls(), row.control));
        QVERIFY2(option->isChecked() == row.settings.selectedAtStart,
                 qPrintable(fromUtf8(row.name)));
    }
    QVERIFY(control<QRadioButton>(billingWindow, "optCappuccino")->isChecked());
}

// Buttons, options and fixed labels are called by their caption as shown, without a blank at
// its end; a control without a caption by its accessible name in the table; a result label by
// the caption of the label that describes it, which is its description too.
void LayoutTest::accessibleTexts() {
    FrmBilling billingWindow(unitedStates());
    for (const ControlRow& row : controlRows()) {
        QWidget& widget = widgetOf(billingWindow.controls(), row.control);
        QString name = spoken(row.caption);
        QString description;
        if (!row.settings.accessibleName.empty()) name = fromUtf8(row.settings.accessibleName);
        if (row.settings.describedBy != nullptr) {
            description = spoken(rowOf(row.settings.describedBy).caption);
            name = description;
        }
        QCOMPARE(accessibleText(widget, QAccessible::Name), name);
        QCOMPARE(accessibleText(widget, QAccessible::Description), description);
    }
}

void LayoutTest::resultLabelsAreNamedByCaptionAndValue() {
    FrmBilling billingWindow(unitedStates());
    QVERIFY(showActive(billingWindow));
    type(QStringLiteral("3"));
    press(Qt::Key_Return);

    const QStringList values = ShownOrder{}.add(Drink::Cappuccino, 3).captions();
    const std::array<std::array<const char*, 2>, 4> labels{{
        {"lblItemAmount", "Item Amount"},
        {"lblSubTotal", "SubTotal"},
        {"lblTax", "Tax"},
        {"lblTotal", "Total Due"},
    }};
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const auto& [name, caption] = labels.at(index);
        const QString& value = values.at(static_cast<qsizetype>(index));
        QLabel* label = control<QLabel>(billingWindow, name);
        QCOMPARE(label->text(), value);
        QCOMPARE(accessibleText(*label, QAccessible::Name),
                 QString::fromLatin1(caption) + u' ' + value);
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
