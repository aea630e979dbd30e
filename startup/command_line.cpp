// SPDX-License-Identifier: MIT
#include "startup/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdio>

namespace orvanne::startup {

namespace {

constexpr auto kProgramName = "orvanne";
constexpr auto kDescription = "Prices drink orders at a coffee counter and totals the day's sales.";
// Said after the options, since the parser's text has no place for it.
constexpr auto kHelpClosing =
    "\nAmounts are shown in the regional formats that LANG and LC_* choose.\n"
    "Qt's own options, such as -platform NAME and -style NAME, are accepted too;\n"
    "--help-all lists them.\n";

struct QtOption {
    const char* name;
    const char* valueName;  // empty for an option that takes no value
    const char* description;
};

// The options QApplication (Qt 6.4) takes out of the arguments itself: QCoreApplication's,
// QGuiApplication's, QApplication's and the xcb platform's.
constexpr auto kQtOptions = std::to_array<QtOption>({
    {"platform", "name[:options]", "Qt's platform plugin, as QT_QPA_PLATFORM."},
    {"platformpluginpath", "path", "Where Qt looks for platform plugins."},
    {"platformtheme", "name", "Qt's platform theme, as QT_QPA_PLATFORMTHEME."},
    {"plugin", "name", "A further Qt plugin to load; may be given more than once."},
    {"qwindowgeometry", "geometry", "The first window's geometry, as WxH+X+Y."},
    {"geometry", "geometry", "The same as -qwindowgeometry (X11)."},
    {"qwindowicon", "file", "The first window's icon."},
    {"icon", "file", "The same as -qwindowicon (X11)."},
    {"qwindowtitle", "title", "The first window's title."},
    {"title", "title", "The same as -qwindowtitle (X11)."},
    {"reverse", "", "Lays the window out from right to left."},
    {"session", "id", "Restores a session the desktop saved."},
    {"display", "display", "The X display to open, in place of DISPLAY (X11)."},
    {"name", "name", "The resource name of the window (X11)."},
    {"visual", "id", "The X visual to use (X11)."},
    {"nograb", "", "Never grabs the mouse or the keyboard (X11)."},
    {"dograb", "", "Grabs as usual, even under a debugger (X11)."},
    {"style", "name", "The widget style, such as Fusion."},
    {"stylesheet", "file", "A Qt style sheet to apply."},
    {"widgetcount", "", "Reports at the end how many widgets were left."},
    {"qmljsdebugger", "value", "Settings for Qt's QML debugger."},
    {"testability", "", "Loads Qt's testability plugin."},
});

QString latin1(const char* text) { return QString::fromLatin1(text); }

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Prints a summary of the options and exits.")};
    QCommandLineOption helpAll{
        QStringLiteral("help-all"),
        QStringLiteral("Prints the summary with Qt's own options too, and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Prints the version and exits.")};
};

// The program's options, and Qt's: shown in the help only when `showQtOptions`.
void addOptions(QCommandLineParser& parser, const Options& options, bool showQtOptions) {
    parser.setApplicationDescription(latin1(kDescription));
    // Qt's options are single-dash words, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(options.help);
    parser.addOption(options.helpAll);
    parser.addOption(options.version);
    for (const QtOption& qtOption : kQtOptions) {
        QCommandLineOption option(latin1(qtOption.name), latin1(qtOption.description),
                                  latin1(qtOption.valueName));
        if (!showQtOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The parser's help names the program only when an application object exists, and none does
// yet: its first line is put right here.
QString helpText(bool withQtOptions) {
    QCommandLineParser parser;
    addOptions(parser, Options(), withQtOptions);
    QString text = parser.helpText();
    text.remove(0, text.indexOf(u'\n'));
    return QStringLiteral("Usage: %1 [options]").arg(latin1(kProgramName)) + text +
           latin1(kHelpClosing);
}

// `problem` as the parser words it ("Unknown option 'x'."), begun in lower case after the name.
CommandLineAnswer usageError(QString problem) {
    if (!problem.isEmpty()) problem[0] = problem[0].toLower();
    return {kUsageErrorStatus,
            {},
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                .arg(latin1(kProgramName), problem)};
}

void print(const QString& text, std::FILE* stream) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments) {
    QCoreApplication::setApplicationName(latin1(kProgramName));
    QCoreApplication::setApplicationVersion(latin1(ORVANNE_VERSION));
    // The program's name alone, as a menu or a clerk starts it, asks for nothing: the parser and
    // its two dozen options are not built for it.
    if (arguments.size() <= 1) return {};

    QCommandLineParser parser;
    const Options options;
    addOptions(parser, options, false);
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(QStringLiteral("unexpected argument '%1'.")
                              .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(options.help)) return {0, helpText(false), {}};
    if (parser.isSet(options.helpAll)) return {0, helpText(true), {}};
    if (parser.isSet(options.version)) {
        return {
            0, QStringLiteral("%1 %2\n").arg(latin1(kProgramName), latin1(ORVANNE_VERSION)), {}};
    }
    return {};
}

std::optional<int> answerCommandLine(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineAnswer answer = readCommandLine(arguments);
    print(answer.output, stdout);
    print(answer.error, stderr);
    return answer.exitStatus;
}

}  // namespace orvanne::startup
