// SPDX-License-Identifier: MIT
// The billing window on the xcb platform at the scale factor given by QT_SCALE_FACTOR: it works
// the typical order, no caption is clipped with the results on show or at the end, and the
// window is saved as PNG at both moments (orvanne-scale-<factor>-results.png and
// orvanne-scale-<factor>.png, with the summary box as orvanne-scale-<factor>-summary.png) in
// the working directory for people to look at.
#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include "caption_room.h"
#include "core/region.h"
#include "support/c_library_reference.h"
#include "typical_order.h"
#include "wait_limit.h"
#include "window/frm_billing.h"
#include "window_clerk.h"
#include "window_fixture.h"

using orvanne::window::testing::WindowClerk;

namespace {

constexpr const char* kLocale = "en_US.UTF-8";
// The step after which the item's and the order's results are all on show.
constexpr std::size_t kResultsShownAfter = 2;

QString scaleFactor() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? QStringLiteral("1") : QString::fromLatin1(factor);
}

QString screenshotPath(const QString& moment) {
    const QString suffix = moment.isEmpty() ? QString() : u'-' + moment;
    return QDir::current().filePath(
        QStringLiteral("orvanne-scale-%1%2.png").arg(scaleFactor(), suffix));
}

bool save(QWidget& widget, const QString& moment) {
    const QString path = screenshotPath(moment);
    const bool saved = widget.grab().save(path, "PNG");
    qInfo().noquote() << "saved" << path;
    return saved;
}

}  // namespace

class ScaleTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(orvanne::window::testing::nothingLeftOpen()); }

    void drawsAtTheScaleFactor() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        orvanne::window::FrmBilling window(orvanne::core::Region::fromLocale(kLocale));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, orvanne::testing::waitLimitMs()));
        QCOMPARE(window.devicePixelRatioF(), scaleFactor().toDouble());
    }

    void typicalOrderShowsEveryCaptionWhole() {
        orvanne::window::FrmBilling window(orvanne::core::Region::fromLocale(kLocale));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, orvanne::testing::waitLimitMs()));
        const orvanne::core::CLibraryReference reference(kLocale);
        WindowClerk clerk(window);
        const auto steps = orvanne::desktop::typicalOrder();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto mismatch = orvanne::desktop::runStep(clerk, steps[i], reference);
            QVERIFY2(!mismatch, qPrintable(mismatch.value_or(QString())));
            if (i == kResultsShownAfter) {
                const QStringList clipped = orvanne::window::testing::clippedCaptions(window);
                QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; ")));
                QVERIFY(save(window, QStringLiteral("results")));
            }
        }
        bool boxSaved = false;
        const auto mismatch = orvanne::desktop::runSummary(clerk, reference, [&](QMessageBox& box) {
            boxSaved = save(box, QStringLiteral("summary"));
        });
        QVERIFY2(!mismatch, qPrintable(mismatch.value_or(QString())));
        QVERIFY(boxSaved);
        const QStringList clipped = orvanne::window::testing::clippedCaptions(window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; ")));
        QVERIFY(save(window, QString()));
    }
};

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
