// SPDX-License-Identifier: MIT
// On X11, the Latin letter an access key typed on another keyboard group stands for, as the
// toolkit's shortcuts take it: the key's letter on the first other group that has a Latin one,
// unless a key of an earlier group gives that letter. The layouts are set on the X server.
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <optional>

#include "window/keys/x11_keymap.h"

using orvanne::window::latinKeyOnAnotherGroup;

namespace {

// The key right of I on a PC keyboard (O on us, Щ on ru, R on Dvorak), in the evdev numbering.
constexpr quint32 kKeyRightOfI = 32;
constexpr quint32 kShift = 0x1;
constexpr quint32 kAlt = 0x8;  // Mod1, where Alt is on every layout here
constexpr int kGroupShift = 13;
constexpr int kShchaKey = 0x0429;  // Щ

}  // namespace

class KeyboardGroupsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void latinLetterOfAKey_data() {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("shifted");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("expected");  // 0: none

        const int none = 0;
        QTest::newRow("us,ru on ru") << "us,ru" << 1 << false << kShchaKey << int(Qt::Key_O);
        QTest::newRow("us,ru on ru, shifted")
            << "us,ru" << 1 << true << kShchaKey << int(Qt::Key_O);
        QTest::newRow("ru,us on ru") << "ru,us" << 0 << false << kShchaKey << int(Qt::Key_O);
        QTest::newRow("dvorak,ru on ru: Dvorak's letter")
            << "us(dvorak),ru" << 1 << false << kShchaKey << int(Qt::Key_R);
        QTest::newRow("us,ru on us: Latin already")
            << "us,ru" << 0 << false << int(Qt::Key_O) << none;
        QTest::newRow("ru alone: no Latin group") << "ru" << 0 << false << kShchaKey << none;
    }

    void latinLetterOfAKey() {
        QFETCH(QString, layouts);
        QFETCH(int, group);
        QFETCH(bool, shifted);
        QFETCH(int, typed);
        QFETCH(int, expected);
        QCOMPARE(
            QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts}),
            0);
        const Qt::KeyboardModifiers modifiers =
            Qt::AltModifier | (shifted ? Qt::ShiftModifier : Qt::NoModifier);
        const quint32 state =
            kAlt | (shifted ? kShift : 0) | (static_cast<quint32>(group) << kGroupShift);
        const QKeyEvent key(QEvent::KeyPress, typed, modifiers, kKeyRightOfI, 0, state);

        const std::optional<QKeyCombination> latin = latinKeyOnAnotherGroup(key);

        if (expected == 0) {
            QVERIFY(!latin.has_value());
        } else {
            QVERIFY(latin.has_value());
            QCOMPARE(*latin, QKeyCombination(modifiers, static_cast<Qt::Key>(expected)));
        }
    }
};

QTEST_MAIN(KeyboardGroupsTest)
#include "keyboard_groups_test.moc"
