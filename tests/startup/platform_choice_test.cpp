// SPDX-License-Identifier: MIT
// When the program starts through XWayland: on a Wayland session whose compositor draws no
// title bars, when an XWayland runs, unless the user chose the platform; and that the display
// servers are asked only when their answer decides.
#include "startup/platform_choice.h"

#include <QTest>
#include <vector>

using orvanne::startup::PlatformFacts;
using orvanne::startup::platformOnCommandLine;
using orvanne::startup::startThroughXWayland;

class PlatformChoiceTest final : public QObject {
    Q_OBJECT

private slots:
    void choosesXWaylandOnlyWhereTheCompositorDrawsNoTitleBars_data();
    void choosesXWaylandOnlyWhereTheCompositorDrawsNoTitleBars();
    void readsThePlatformOptionOfTheCommandLine_data();
    void readsThePlatformOptionOfTheCommandLine();
};

void PlatformChoiceTest::choosesXWaylandOnlyWhereTheCompositorDrawsNoTitleBars_data() {
    QTest::addColumn<bool>("chosenByHand");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<bool>("decorates");
    QTest::addColumn<bool>("xwayland");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("probesAsked");

    // GNOME's and Weston's compositors offer no server-side title bars.
    QTest::newRow("GNOME on Wayland, XWayland there")
        << false << true << false << true << true << 2;
    QTest::newRow("GNOME on Wayland, no XWayland: native, as before")
        << false << true << false << false << false << 2;
    // KDE's compositor decorates: the native window has the window manager's title bar.
    QTest::newRow("KDE on Wayland") << false << true << true << true << false << 1;
    QTest::newRow("QT_QPA_PLATFORM or -platform chose")
        << true << true << false << true << false << 0;
    QTest::newRow("an X11 session") << false << false << false << true << false << 0;
}

void PlatformChoiceTest::choosesXWaylandOnlyWhereTheCompositorDrawsNoTitleBars() {
    QFETCH(bool, chosenByHand);
    QFETCH(bool, waylandSession);
    QFETCH(bool, decorates);
    QFETCH(bool, xwayland);
    QFETCH(int, probesAsked);
    int asked = 0;
    const PlatformFacts facts{chosenByHand, waylandSession,
                              [&] {
                                  ++asked;
                                  return decorates;
                              },
                              [&] {
                                  ++asked;
                                  return xwayland;
                              }};
    QTEST(startThroughXWayland(facts), "expected");
    QCOMPARE(asked, probesAsked);
}

void PlatformChoiceTest::readsThePlatformOptionOfTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no option") << QStringList{"orvanne"} << false;
    QTest::newRow("-platform xcb") << QStringList{"orvanne", "-platform", "xcb"} << true;
    QTest::newRow("--platform wayland") << QStringList{"orvanne", "--platform", "wayland"} << true;
    QTest::newRow("after another option")
        << QStringList{"orvanne", "-style", "Fusion", "-platform", "xcb"} << true;
    // Qt ignores -platform with no name after it, and so does the choice.
    QTest::newRow("-platform last, no name") << QStringList{"orvanne", "-platform"} << false;
    QTest::newRow("a value that reads like it")
        << QStringList{"orvanne", "-title", "platform"} << false;
}

void PlatformChoiceTest::readsThePlatformOptionOfTheCommandLine() {
    QFETCH(QStringList, arguments);
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments) bytes.push_back(argument.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes) argv.push_back(argument.constData());
    QTEST(platformOnCommandLine(static_cast<int>(argv.size()), argv.data()), "expected");
}

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
