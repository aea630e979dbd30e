// SPDX-License-Identifier: MIT
// A group box's frame drawn without the image plugins looks exactly as the Fusion style draws
// it, for a box with a title, one with neither a title nor a check box, a checkable one, in a
// larger font, and with no box at all; a style other than Fusion is left to draw its own.
#include "window/widgets/group_frame.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

using orvanne::window::GroupFrame;

namespace {

const QSize kImageSize(220, 140);
const QRect kFrameRect(9, 6, 190, 120);

QStyleOption frameOption(const QWidget* box) {
    QStyleOption option;
    if (box != nullptr) option.initFrom(box);
    option.rect = kFrameRect;
    return option;
}

QImage blank() {
    QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xef, 0xef, 0xef));
    return image;
}

QImage drawnByStyle(const QStyle& style, const QWidget* box) {
    QImage image = blank();
    QPainter painter(&image);
    const QStyleOption option = frameOption(box);
    style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, box);
    return image;
}

}  // namespace

class GroupFrameTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fusion_.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion_ != nullptr);
    }

    void frameLooksAsFusionDrawsIt_data();
    void frameLooksAsFusionDrawsIt();
    void otherStyleIsLeftToItself();

private:
    QImage drawnByFrame(const QWidget* box) {
        QImage image = blank();
        QPainter painter(&image);
        const QStyleOption option = frameOption(box);
        if (!frame_.draw(*fusion_, option, painter, box)) return {};
        return image;
    }

    std::unique_ptr<QStyle> fusion_;
    GroupFrame frame_;
};

void GroupFrameTest::frameLooksAsFusionDrawsIt_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("inABox");
    QTest::newRow("titled") << QStringLiteral("Order Totals") << false << 0 << true;
    QTest::newRow("untitled") << QString() << false << 0 << true;
    QTest::newRow("checkable, untitled") << QString() << true << 0 << true;
    QTest::newRow("titled, large font") << QStringLiteral("Order Totals") << false << 22 << true;
    QTest::newRow("no box") << QString() << false << 0 << false;
}

// Drawn twice, so that the image read for the first frame serves the second as it should.
void GroupFrameTest::frameLooksAsFusionDrawsIt() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(int, pointSize);
    QFETCH(bool, inABox);
    QGroupBox box(title);
    box.setCheckable(checkable);
    if (pointSize > 0) {
        QFont font = box.font();
        font.setPointSize(pointSize);
        box.setFont(font);
    }
    const QWidget* widget = inABox ? &box : nullptr;
    const QImage expected = drawnByStyle(*fusion_, widget);
    QCOMPARE(drawnByFrame(widget), expected);
    QCOMPARE(drawnByFrame(widget), expected);
}

void GroupFrameTest::otherStyleIsLeftToItself() {
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windows != nullptr);
    QGroupBox box(QStringLiteral("Order Totals"));
    QImage image = blank();
    QPainter painter(&image);
    const QStyleOption option = frameOption(&box);
    QVERIFY(!frame_.draw(*windows, option, painter, &box));
    painter.end();
    QCOMPARE(image, blank());
}

QTEST_MAIN(GroupFrameTest)
#include "group_frame_test.moc"
