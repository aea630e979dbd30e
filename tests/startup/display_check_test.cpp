// SPDX-License-Identifier: MIT
// The line the program ends with when no window can open, from what Qt logs on its way to giving
// up; and that Qt's messages on a start that works still reach the log. The failing start itself
// ends the process, so program_test runs it.
#include "startup/display_check.h"

#include <QLoggingCategory>
#include <QTest>
#include <vector>

using orvanne::startup::DisplayCheck;
using orvanne::startup::DisplayVariables;
using orvanne::startup::failedPlatform;
using orvanne::startup::noDisplayLine;
using orvanne::startup::PlatformTry;

using Tries = std::vector<PlatformTry>;
Q_DECLARE_METATYPE(Tries)
Q_DECLARE_METATYPE(PlatformTry)

namespace {

const PlatformTry kXcb{"xcb", true};
const PlatformTry kWayland{"wayland", true};
const PlatformTry kWaylandEgl{"wayland-egl", true};
const PlatformTry kNoWaylandPlugin{"wayland", false};

const QString kNoDisplay = QStringLiteral(
    "orvanne: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
    "run it in a desktop session, or choose a platform with QT_QPA_PLATFORM\n");

QString cannotConnect(const QString& displays) {
    return QStringLiteral(
               "orvanne: cannot connect to the display (%1); run it in a desktop "
               "session, or choose a platform with QT_QPA_PLATFORM\n")
        .arg(displays);
}

// Qt's category for what it logs while it looks for a platform.
Q_LOGGING_CATEGORY(platformPlugins, "qt.qpa.plugin")

struct LoggedMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<LoggedMessage> logged;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    logged.push_back({type, context.category, text});
}

}  // namespace

class DisplayCheckTest final : public QObject {
    Q_OBJECT

private slots:
    void readsQtsPlatformMessages_data();
    void readsQtsPlatformMessages();
    void namesTheProblem_data();
    void namesTheProblem();
    void passesQtsMessagesOnOnceTheApplicationStands();
};

void DisplayCheckTest::readsQtsPlatformMessages_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("saysPlatform");
    QTest::addColumn<PlatformTry>("platform");

    QTest::newRow("not installed")
        << QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"") << true
        << PlatformTry{"wayland", false};
    QTest::newRow("installed, would not start")
        << QStringLiteral(
               "Could not load the Qt platform plugin \"xcb\" in "
               "\"/usr/lib/x86_64-linux-gnu/qt6/plugins\" even though it was found.")
        << true << PlatformTry{"xcb", true};
    QTest::newRow("the xcb plugin's own word")
        << QStringLiteral("could not connect to display :97") << false << PlatformTry{};
    QTest::newRow("the fatal message")
        << QStringLiteral(
               "This application failed to start because no Qt platform plugin could "
               "be initialized. Reinstalling the application may fix this problem.")
        << false << PlatformTry{};
}

void DisplayCheckTest::readsQtsPlatformMessages() {
    QFETCH(QString, message);
    QFETCH(bool, saysPlatform);
    QFETCH(PlatformTry, platform);

    const auto read = failedPlatform(message);
    QCOMPARE(read.has_value(), saysPlatform);
    if (saysPlatform) QCOMPARE(*read, platform);
}

void DisplayCheckTest::namesTheProblem_data() {
    QTest::addColumn<Tries>("tries");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("line");

    // Over ssh, or from a text console.
    QTest::newRow("no display at all") << Tries{kXcb} << ""
                                       << "" << kNoDisplay;
    QTest::newRow("no display, Wayland first as on a Wayland desktop")
        << Tries{kWayland, kXcb} << ""
        << "" << kNoDisplay;
    QTest::newRow("a dead X server") << Tries{kXcb} << ":97"
                                     << "" << cannotConnect("X11 display \":97\"");
    QTest::newRow("a dead compositor")
        << Tries{kWayland} << ":0"
        << "wayland-9" << cannotConnect("Wayland display \"wayland-9\"");
    QTest::newRow("both tried, each named once")
        << Tries{kWaylandEgl, kWayland, kXcb} << ":97"
        << "" << cannotConnect("Wayland: WAYLAND_DISPLAY is not set; X11 display \":97\"");
    // A plugin to install is the first thing to mend, whatever else failed.
    QTest::newRow("Qt's Wayland plugin missing")
        << Tries{kNoWaylandPlugin, kXcb} << ""
        << ""
        << QStringLiteral(
               "orvanne: Qt's \"wayland\" platform plugin is not installed; install "
               "qt6-wayland, or choose another platform with QT_QPA_PLATFORM\n");
    QTest::newRow("no such platform")
        << Tries{{"wayladn", false}} << ":0"
        << ""
        << QStringLiteral(
               "orvanne: Qt has no platform plugin \"wayladn\"; choose an installed "
               "one, such as xcb or wayland, with QT_QPA_PLATFORM\n");
    QTest::newRow("a platform with no display variable")
        << Tries{{"vnc", true}} << ""
        << ""
        << QStringLiteral(
               "orvanne: Qt's \"vnc\" platform could not start; choose another "
               "platform with QT_QPA_PLATFORM\n");
    // A plugin that gives up by itself logs no try; its own first line is the problem.
    QTest::newRow("no try logged")
        << Tries{} << ""
        << "" << QStringLiteral("orvanne: no window can open: Could not find DRM device!\n");
}

void DisplayCheckTest::namesTheProblem() {
    QFETCH(Tries, tries);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, line);

    const QString fatal = QStringLiteral("Could not find DRM device!\nSecond line");
    QCOMPARE(noDisplayLine(tries, DisplayVariables{display, waylandDisplay}, fatal), line);
    QCOMPARE(line.count(u'\n'), 1);
}

void DisplayCheckTest::passesQtsMessagesOnOnceTheApplicationStands() {
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    {
        DisplayCheck check;
        qWarning("held back");
        qCInfo(platformPlugins) << "Could not load the Qt platform plugin \"wayland\" in \"\" even "
                                   "though it was found.";
        QVERIFY(logged.empty());
        check.passed();
        QCOMPARE(logged.size(), 2u);
        qWarning("after");
    }
    qInstallMessageHandler(before);

    QCOMPARE(logged.size(), 3u);
    QCOMPARE(logged[0].type, QtWarningMsg);
    QCOMPARE(logged[0].text, QStringLiteral("held back"));
    QCOMPARE(logged[1].type, QtInfoMsg);
    QCOMPARE(logged[1].category, QByteArray("qt.qpa.plugin"));
    QCOMPARE(logged[2].text, QStringLiteral("after"));
}

QTEST_APPLESS_MAIN(DisplayCheckTest)
#include "display_check_test.moc"
