// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace orvanne::startup {

// The exit status when no window can open.
inline constexpr int kNoDisplayStatus = 1;

// Watches Qt's messages while the QApplication is made. When Qt can open no platform (no
// display at all, a display server that does not answer, a platform plugin that is not
// installed) it gives up with a fatal message, an abort and a core dump, and advises
// reinstalling; this prints one plain line on standard error instead, naming the problem and
// what to do, and ends the program with kNoDisplayStatus. Holds Qt's other messages until
// passed(), which prints them as Qt would have; only one may watch at a time.
class DisplayCheck final {
public:
    DisplayCheck();
    ~DisplayCheck();
    Q_DISABLE_COPY_MOVE(DisplayCheck)

    // The QApplication stands: the held messages are printed and the watch ends.
    void passed();
};

// One platform Qt tried to start, as its log says: the plugin's key and whether it is installed.
struct PlatformTry {
    QString plugin;
    bool installed = false;

    friend bool operator==(const PlatformTry&, const PlatformTry&) = default;
};

// The platform a message of Qt's log category qt.qpa.plugin says Qt failed to start, if it says
// one.
std::optional<PlatformTry> failedPlatform(const QString& message);

// What the display variables of the environment hold; empty when unset.
struct DisplayVariables {
    QString display;         // DISPLAY, the X11 display
    QString waylandDisplay;  // WAYLAND_DISPLAY
};

// The line (ending in a line break) for a start at which every platform in `tries` failed, in
// the order Qt tried them; `fatalMessage` is Qt's, for when `tries` is empty.
QString noDisplayLine(const std::vector<PlatformTry>& tries, const DisplayVariables& variables,
                      const QString& fatalMessage);

}  // namespace orvanne::startup
