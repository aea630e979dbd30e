// SPDX-License-Identifier: MIT
// The command line as the program reads it before any display is opened: what ends the program
// here, with which status and text, and what starts the window, Qt's own options included. Runs
// with no application object, as the program does at that point.
#include "startup/command_line.h"

#include <QTest>

using orvanne::startup::CommandLineAnswer;
using orvanne::startup::kUsageErrorStatus;
using orvanne::startup::readCommandLine;

namespace {

constexpr int kStarts = -1;  // no exit status: the window starts

const QString kHelpStart = QStringLiteral("Usage: orvanne [options]\n");
const QString kVersion = QStringLiteral("orvanne " ORVANNE_VERSION "\n");

QString usageError(const QString& problem) {
    return QStringLiteral("orvanne: %1\nTry 'orvanne --help' for more information.\n").arg(problem);
}

CommandLineAnswer read(const QStringList& arguments) {
    return readCommandLine(QStringList{QStringLiteral("/usr/bin/orvanne")} + arguments);
}

}  // namespace

class CommandLineTest final : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void helpListsOnlyTheProgramsOptions();
    void helpAllAddsQtsOptions();
};

void CommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing: the window starts") << QStringList{} << kStarts << QString();
    // Qt's options go on to QApplication, values and all, in each of the forms Qt reads.
    QTest::newRow("-platform NAME") << QStringList{"-platform", "xcb"} << kStarts << QString();
    QTest::newRow("--platform NAME")
        << QStringList{"--platform", "wayland"} << kStarts << QString();
    QTest::newRow("-style=NAME and a flag")
        << QStringList{"-style=fusion", "-reverse"} << kStarts << QString();
    QTest::newRow("X11's -display and -name")
        << QStringList{"-display", ":1", "-name", "till"} << kStarts << QString();
    // A value that looks like an option is the option's value, as Qt takes it.
    QTest::newRow("-qwindowtitle --help")
        << QStringList{"-qwindowtitle", "--help"} << kStarts << QString();

    QTest::newRow("--help") << QStringList{"--help"} << 0 << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QString();
    QTest::newRow("Qt's option before --version")
        << QStringList{"-style", "fusion", "--version"} << 0 << QString();

    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << kUsageErrorStatus << usageError("unknown option 'bogus'.");
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << kUsageErrorStatus << usageError("unknown option 'x'.");
    // The error wins over what else was asked, so that a typo is never passed over.
    QTest::newRow("--help with an unknown option")
        << QStringList{"--help", "--bogus"} << kUsageErrorStatus
        << usageError("unknown option 'bogus'.");
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << kUsageErrorStatus
        << usageError("missing value after '-platform'.");
    QTest::newRow("an argument") << QStringList{"order.txt"} << kUsageErrorStatus
                                 << usageError("unexpected argument 'order.txt'.");
    QTest::newRow("an argument after --") << QStringList{"--", "--help"} << kUsageErrorStatus
                                          << usageError("unexpected argument '--help'.");
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);

    const CommandLineAnswer answer = read(arguments);
    QCOMPARE(answer.exitStatus.value_or(kStarts), status);
    QCOMPARE(answer.error, error);
    if (status == 0) {
        const bool version = arguments.contains("-v") || arguments.contains("--version");
        if (version) {
            QCOMPARE(answer.output, kVersion);
        } else {
            QVERIFY2(answer.output.startsWith(kHelpStart), qPrintable(answer.output));
        }
    } else {
        QCOMPARE(answer.output, QString());
    }
}

void CommandLineTest::helpListsOnlyTheProgramsOptions() {
    const QString help = read({"--help"}).output;
    for (const char* option : {"  -h, --help ", "  --help-all ", "  -v, --version "}) {
        QVERIFY2(help.contains(QLatin1String(option)), option);
    }
    QVERIFY2(!help.contains("--platform <"), qPrintable(help));
    // Read in a terminal of 80 columns, the help wraps nowhere.
    for (const QString& line : help.split(u'\n')) QVERIFY2(line.size() < 80, qPrintable(line));
}

void CommandLineTest::helpAllAddsQtsOptions() {
    const QString help = read({"--help"}).output;
    const QString helpAll = read({"--help-all"}).output;
    for (const char* option : {"--platform <", "--style <", "--reverse ", "--display <"}) {
        QVERIFY2(helpAll.contains(QLatin1String(option)), option);
    }
    QVERIFY(helpAll.startsWith(kHelpStart));
    QVERIFY(helpAll.size() > help.size());
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
