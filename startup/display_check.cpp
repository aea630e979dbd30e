// SPDX-License-Identifier: MIT
#include "startup/display_check.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace orvanne::startup {

namespace {

constexpr auto kWhatToDo = "run it in a desktop session, or choose a platform with QT_QPA_PLATFORM";

// The Debian packages of the platform plugins that Qt 6 has.
struct PluginPackage {
    const char* plugin;
    const char* package;
};
constexpr auto kPluginPackages = std::to_array<PluginPackage>({
    {"xcb", "qt6-qpa-plugins"},
    {"wayland", "qt6-wayland"},
    {"wayland-egl", "qt6-wayland"},
    {"offscreen", "qt6-qpa-plugins"},
    {"minimal", "qt6-qpa-plugins"},
    {"minimalegl", "qt6-qpa-plugins"},
    {"eglfs", "qt6-qpa-plugins"},
    {"linuxfb", "qt6-qpa-plugins"},
    {"vnc", "qt6-qpa-plugins"},
    {"vkkhrdisplay", "qt6-qpa-plugins"},
});

bool isX11(const QString& plugin) { return plugin == u"xcb"; }
bool isWayland(const QString& plugin) { return plugin.startsWith(u"wayland"); }
bool needsDisplayVariable(const PlatformTry& platform) {
    return platform.installed && (isX11(platform.plugin) || isWayland(platform.plugin));
}

QString line(const QString& text) { return QStringLiteral("orvanne: %1\n").arg(text); }

QString notInstalledLine(const QString& plugin) {
    for (const PluginPackage& known : kPluginPackages) {
        if (plugin == QLatin1String(known.plugin)) {
            return line(QStringLiteral("Qt's \"%1\" platform plugin is not installed; install %2, "
                                       "or choose another platform with QT_QPA_PLATFORM")
                            .arg(plugin, QLatin1String(known.package)));
        }
    }
    return line(QStringLiteral("Qt has no platform plugin \"%1\"; choose an installed one, such "
                               "as xcb or wayland, with QT_QPA_PLATFORM")
                    .arg(plugin));
}

// Which display each platform that wants one was to open, once each.
QString displaysTried(const std::vector<PlatformTry>& tries, const DisplayVariables& variables) {
    QStringList displays;
    for (const PlatformTry& platform : tries) {
        if (!needsDisplayVariable(platform)) continue;
        QString display;
        if (isX11(platform.plugin)) {
            display = variables.display.isEmpty()
                          ? QStringLiteral("X11: DISPLAY is not set")
                          : QStringLiteral("X11 display \"%1\"").arg(variables.display);
        } else {
            display = variables.waylandDisplay.isEmpty()
                          ? QStringLiteral("Wayland: WAYLAND_DISPLAY is not set")
                          : QStringLiteral("Wayland display \"%1\"").arg(variables.waylandDisplay);
        }
        if (!displays.contains(display)) displays.append(display);
    }
    return displays.join(QStringLiteral("; "));
}

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// What the one watch in force has seen. Qt may log from any thread.
struct Watch {
    std::mutex mutex;
    bool watching = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    std::vector<PlatformTry> tries;
};

Watch& theWatch() {
    static Watch watch;
    return watch;
}

DisplayVariables displayVariables() {
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")};
}

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Watch& watch = theWatch();
    const std::lock_guard lock(watch.mutex);
    if (type == QtFatalMsg) {
        // Qt aborts when the handler returns; ending here spares the core dump, and nothing of
        // a program whose QApplication is half made is worth running destructors for.
        const QString said = noDisplayLine(watch.tries, displayVariables(), text);
        std::fputs(said.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayStatus);
    }
    if (qstrcmp(context.category, "qt.qpa.plugin") == 0) {
        if (const auto platform = failedPlatform(text)) watch.tries.push_back(*platform);
    }
    watch.held.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

DisplayCheck::DisplayCheck() {
    Watch& watch = theWatch();
    const std::lock_guard lock(watch.mutex);
    Q_ASSERT(!watch.watching);
    watch.watching = true;
    watch.held.clear();
    watch.tries.clear();
    watch.previous = qInstallMessageHandler(watchMessage);
}

DisplayCheck::~DisplayCheck() { passed(); }

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): ends this object's watch.
void DisplayCheck::passed() {
    Watch& watch = theWatch();
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(watch.mutex);
        if (!watch.watching) return;
        watch.watching = false;
        qInstallMessageHandler(watch.previous);
        previous = watch.previous;
        held.swap(watch.held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        previous(message.type, context, message.text);
    }
}

std::optional<PlatformTry> failedPlatform(const QString& message) {
    // Qt 6.4: Could not find the Qt platform plugin "NAME" in "PATH"
    //         Could not load the Qt platform plugin "NAME" in "PATH" even though it was found.
    static const QRegularExpression pattern(
        QStringLiteral("^Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    const QRegularExpressionMatch match = pattern.match(message);
    if (!match.hasMatch()) return std::nullopt;
    return PlatformTry{match.captured(2), match.captured(1) == u"load"};
}

QString noDisplayLine(const std::vector<PlatformTry>& tries, const DisplayVariables& variables,
                      const QString& fatalMessage) {
    if (tries.empty()) {
        return line(
            QStringLiteral("no window can open: %1").arg(fatalMessage.section(u'\n', 0, 0)));
    }
    for (const PlatformTry& platform : tries) {
        if (!platform.installed) return notInstalledLine(platform.plugin);
    }
    const bool allWantDisplays = std::ranges::all_of(tries, needsDisplayVariable);
    if (allWantDisplays && variables.display.isEmpty() && variables.waylandDisplay.isEmpty()) {
        return line(QStringLiteral("no display to open the window on (DISPLAY and "
                                   "WAYLAND_DISPLAY are not set); %1")
                        .arg(QLatin1String(kWhatToDo)));
    }
    const QString displays = displaysTried(tries, variables);
    if (!displays.isEmpty()) {
        return line(QStringLiteral("cannot connect to the display (%1); %2")
                        .arg(displays, QLatin1String(kWhatToDo)));
    }
    return line(QStringLiteral("Qt's \"%1\" platform could not start; choose another platform "
                               "with QT_QPA_PLATFORM")
                    .arg(tries.front().plugin));
}

}  // namespace orvanne::startup
