// SPDX-License-Identifier: MIT
// In regions whose currency symbol is written right to left, the four result captions show as
// one would read them in the left-to-right window: each laid out left to right, the runs of
// Arabic or Thaana letters inside it in their own order, and all four starting at the same
// place at the left of their boxes, the currency captions as the tax of digits alone.
//
// Each label is drawn as the window draws it and compared, pixel for pixel, with its caption
// laid out in a left-to-right paragraph in the label's font; the ink is lined up first, and the
// offset that lines it up is where the caption starts.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <optional>

#include "core/region.h"
#include "quiet_messages.h"
#include "support/c_library_reference.h"
#include "typical_order.h"
#include "wait_limit.h"
#include "window/frm_billing.h"
#include "window_clerk.h"

using orvanne::window::testing::WindowClerk;

namespace {

// After the first step of the typical order all four results are on show.
constexpr std::size_t kStepsToAllResults = 1;

// The smallest rectangle holding every pixel of `image` that differs from `background`.
QRect inkBounds(const QImage& image, QRgb background) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The label's caption as the window shows it, inside the frame.
QImage shown(QLabel& label) {
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(label.contentsRect());
}

// What the label shows behind its caption: the panel of the box it sits in, as on screen.
QRgb background(QLabel& label) { return shown(label).pixel(0, 0); }

// `text` drawn at the left of an area the size of the label's contents, in the label's font and
// colours, with `flags` choosing its direction.
QImage drawn(QLabel& label, const QString& text, int flags) {
    QImage image(label.contentsRect().size(), QImage::Format_RGB32);
    image.fill(background(label));
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | flags,
                     text);
    return image;
}

QImage leftToRight(QLabel& label) { return drawn(label, label.text(), Qt::TextForceLeftToRight); }

// Where in `image` the ink of `expected` (drawn from x = 0), both on `paper`, shows unchanged:
// the x at which the caption starts, or empty when the two differ beyond their place.
std::optional<int> startOf(const QImage& expected, const QImage& image, QRgb paper) {
    const QRect want = inkBounds(expected, paper);
    const QRect have = inkBounds(image, paper);
    if (want.isEmpty() || want.size() != have.size() || want.top() != have.top()) {
        return std::nullopt;
    }
    if (expected.copy(want) != image.copy(have)) return std::nullopt;
    return have.left() - want.left();
}

}  // namespace

class CaptionDirectionTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Thaana makes Qt warn for each font without OpenType tables for it that it passes over.
        orvanne::desktop::dropMessagesContaining({QStringLiteral("OpenType support missing")});
    }

    void captionsRunLeftToRightFromOnePlace_data() {
        QTest::addColumn<QString>("locale");
        // Whether a caption of the region would look different laid out right to left, or with
        // its letters forced left to right: where it would, the comparison catches that too.
        QTest::addColumn<bool>("directionShows");
        QTest::addColumn<bool>("letterOrderShows");
        // 6.75 ر.س: Arabic letters after the amount.
        QTest::newRow("ar_SA.UTF-8") << QStringLiteral("ar_SA.UTF-8") << true << true;
        // 7 ریال: a Persian word after the amount.
        QTest::newRow("fa_IR") << QStringLiteral("fa_IR") << true << true;
        // 7 ؋ and 0٫54: one Afghani sign, Arabic separators.
        QTest::newRow("ps_AF") << QStringLiteral("ps_AF") << true << false;
        // ރ. 6.75: a Thaana letter before the amount makes the whole caption one right-to-left
        // run, in either direction of the caption.
        QTest::newRow("dv_MV") << QStringLiteral("dv_MV") << false << true;
    }

    void captionsRunLeftToRightFromOnePlace() {
        QFETCH(QString, locale);
        QFETCH(bool, directionShows);
        QFETCH(bool, letterOrderShows);
        const std::string name = locale.toStdString();
        orvanne::window::FrmBilling window(orvanne::core::Region::fromLocale(name.c_str()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, orvanne::testing::waitLimitMs()));
        WindowClerk clerk(window);
        const orvanne::core::CLibraryReference reference(name);
        const auto steps = orvanne::desktop::typicalOrder().first(kStepsToAllResults);
        for (const auto& step : steps) {
            const auto mismatch = orvanne::desktop::runStep(clerk, step, reference);
            QVERIFY2(!mismatch, qPrintable(mismatch.value_or(QString())));
        }

        std::optional<int> firstStart;
        bool directionShown = false;
        bool letterOrderShown = false;
        for (QLabel* result : clerk.resultLabels()) {
            QLabel& label = *result;
            const QImage expected = leftToRight(label);
            const auto start = startOf(expected, shown(label), background(label));
            QVERIFY2(start,
                     qPrintable(QStringLiteral(
                                    "%1 \"%2\" does not show as its text laid out left to right")
                                    .arg(label.objectName(), label.text())));
            if (!firstStart) firstStart = start;
            QVERIFY2(*start == *firstStart,
                     qPrintable(QStringLiteral("%1 \"%2\" starts at %3, the item amount at %4")
                                    .arg(label.objectName(), label.text())
                                    .arg(*start)
                                    .arg(*firstStart)));
            const QImage rightToLeft = drawn(label, label.text(), Qt::TextForceRightToLeft);
            const QImage overridden = drawn(label, QChar(0x202D) + label.text() + QChar(0x202C),
                                            Qt::TextForceLeftToRight);
            directionShown |= !startOf(expected, rightToLeft, background(label));
            letterOrderShown |= !startOf(expected, overridden, background(label));
        }
        QCOMPARE(directionShown, directionShows);
        QCOMPARE(letterOrderShown, letterOrderShows);
        QVERIFY2(*firstStart < clerk.resultLabels()[0]->width() / 4,
                 qPrintable(QString::number(*firstStart)));
    }
};

QTEST_MAIN(CaptionDirectionTest)
#include "caption_direction_test.moc"
