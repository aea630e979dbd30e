// SPDX-License-Identifier: MIT
// The room a label needs, found with one layout of its text, is what the toolkit's sizeHint()
// gives, for labels that wrap or not, short and long (a long wrapping text takes the narrower
// widths a label tries), aligned every way, with margins, right-to-left text, an access key
// with and without a buddy, and no text (which, like a label with a frame, is measured by
// sizeHint() itself).
#include "window/layout/label_room.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using orvanne::window::labelRoom;

namespace {

const QString kShort = QStringLiteral("Total Due");
const QString kLong = QStringLiteral(
    "Prices drink orders at a coffee counter and totals the day's sales, in the regional "
    "formats that the clerk's settings choose, with the tax added on every order.");

}  // namespace

class LabelRoomTest final : public QObject {
    Q_OBJECT

private slots:
    void roomIsTheSizeHint_data();
    void roomIsTheSizeHint();
};

void LabelRoomTest::roomIsTheSizeHint_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("withBuddy");
    QTest::addColumn<bool>("framed");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("short") << kShort << false << left << 0 << false << false;
    QTest::newRow("short, wrapping") << kShort << true << left << 0 << false << false;
    QTest::newRow("long") << kLong << false << left << 0 << false << false;
    QTest::newRow("long, wrapping") << kLong << true << left << 0 << false << false;
    QTest::newRow("long, wrapping, centred")
        << kLong << true << int{Qt::AlignCenter} << 0 << false << false;
    QTest::newRow("right, top") << kShort << false << int{Qt::AlignRight | Qt::AlignTop} << 0
                                << false << false;
    QTest::newRow("margin") << kShort << true << left << 3 << false << false;
    QTest::newRow("right to left")
        << QStringLiteral("סך הכול") << false << left << 0 << false << false;
    QTest::newRow("access key, buddy")
        << QStringLiteral("&Quantity") << false << left << 0 << true << false;
    QTest::newRow("access key, no buddy")
        << QStringLiteral("&Quantity") << false << left << 0 << false << false;
    QTest::newRow("tab") << QStringLiteral("Tax\t8 %") << false << left << 0 << false << false;
    QTest::newRow("no text") << QString() << false << left << 0 << false << false;
    QTest::newRow("framed") << kShort << false << left << 0 << false << true;
}

void LabelRoomTest::roomIsTheSizeHint() {
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    QFETCH(int, alignment);
    QFETCH(int, margin);
    QFETCH(bool, withBuddy);
    QFETCH(bool, framed);
    QWidget window;
    QLineEdit buddy(&window);
    QLabel label(text, &window);
    label.setWordWrap(wraps);
    label.setAlignment(Qt::Alignment::fromInt(static_cast<unsigned>(alignment)));
    label.setMargin(margin);
    label.setContentsMargins(2, 1, 4, 3);
    if (withBuddy) label.setBuddy(&buddy);
    if (framed) label.setFrameStyle(QFrame::Box | QFrame::Plain);
    const QSize room = labelRoom(label);
    QCOMPARE(room, label.sizeHint());
}

QTEST_MAIN(LabelRoomTest)
#include "label_room_test.moc"
