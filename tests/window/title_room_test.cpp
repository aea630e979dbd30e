// SPDX-License-Identifier: MIT
// Each message box wide enough for its title in a window manager's title bar: the box the
// toolkit sizes to its prompt grows to the title's room, and the next box, for a shorter title,
// is narrower again.
#include "window/layout/title_room.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include "modal_boxes.h"
#include "window/message_box.h"
#include "window_fixture.h"

using orvanne::billing::MessageIcon;
using orvanne::window::MessageBox;
using orvanne::window::titleBarFont;
using orvanne::window::titleBarRoom;
using orvanne::window::testing::asShown;
using orvanne::window::testing::ModalBoxes;
namespace expected = orvanne::testing::expected;

namespace {

// The box's width while it is open, shown through the window's message box.
int shownWidth(MessageBox& box, const QString& prompt, const QString& title) {
    ModalBoxes boxes;
    int width = 0;
    boxes.whileNextIsOpen([&](QMessageBox& open) { width = open.width(); });
    box.show(prompt, title, MessageIcon::Warning);
    return width;
}

}  // namespace

class TitleRoomTest final : public QObject {
    Q_OBJECT

private slots:
    void everyBoxHasRoomForItsTitle_data();
    void everyBoxHasRoomForItsTitle();
    void aShorterTitleTakesLessRoom();
    void titlesAreMeasuredInALargeBoldFont();
};

void TitleRoomTest::everyBoxHasRoomForItsTitle_data() {
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    // Short prompts, so that the toolkit alone would make each box narrower than its title.
    QTest::newRow("Summary, no data")
        << asShown(expected::kNoData.prompt) << asShown(expected::kSummaryTitle);
    QTest::newRow("New Order, none open")
        << asShown(expected::kNoOrderToClear.prompt) << asShown(expected::kCustomerOrderTitle);
    QTest::newRow("Calculate, not numeric")
        << asShown(expected::kNotNumeric.prompt) << asShown(expected::kNumericTestTitle);
}

void TitleRoomTest::everyBoxHasRoomForItsTitle() {
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QWidget owner;
    owner.show();
    MessageBox box(owner);
    const int width = shownWidth(box, prompt, title);
    QVERIFY2(width >= titleBarRoom(title, titleBarFont()),
             qPrintable(QStringLiteral("%1 px wide, %2 px needed")
                            .arg(width)
                            .arg(titleBarRoom(title, titleBarFont()))));
    // The room is beside the title, not in place of it.
    QVERIFY(titleBarRoom(title, titleBarFont()) >
            QFontMetrics(titleBarFont()).horizontalAdvance(title) + 150);
}

void TitleRoomTest::aShorterTitleTakesLessRoom() {
    QWidget owner;
    owner.show();
    MessageBox box(owner);
    const QString prompt = asShown(expected::kNoData.prompt);
    const int forLong = shownWidth(box, prompt, asShown(expected::kSummaryTitle));
    const int forShort = shownWidth(box, prompt, asShown(expected::kNumericTestTitle));
    QCOMPARE(forShort, titleBarRoom(asShown(expected::kNumericTestTitle), titleBarFont()));
    QVERIFY2(forShort < forLong,
             qPrintable(QStringLiteral("%1 px after %2 px").arg(forShort).arg(forLong)));
}

void TitleRoomTest::titlesAreMeasuredInALargeBoldFont() {
    const QFont font = titleBarFont();
    QVERIFY(font.bold());
    // GNOME's default title font, the largest of the desktops' defaults, is 11 pt.
    QVERIFY(font.pointSizeF() >= 11);
}

QTEST_MAIN(TitleRoomTest)
#include "title_room_test.moc"
