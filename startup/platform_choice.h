// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace orvanne::startup {

// What decides whether the program starts through XWayland. The two probes are asked only when
// their answer matters, since each opens a connection to a display server.
struct PlatformFacts {
    // -platform on the command line or QT_QPA_PLATFORM in the environment: the user's word.
    bool chosenByHand = false;
    // XDG_SESSION_TYPE is wayland, so that Qt would start on its Wayland plugin.
    bool waylandSession = false;
    // The compositor offers server-side title bars (the xdg-decoration protocol). A window
    // whose title bar the toolkit draws itself cannot place itself or its boxes, and GNOME's
    // compositor offers none.
    std::function<bool()> compositorDecorates;
    // DISPLAY names an XWayland server, which draws the window manager's own title bars.
    std::function<bool()> xwaylandRuns;
};

// True when the window is better off on XWayland than on the Wayland compositor itself.
bool startThroughXWayland(const PlatformFacts& facts);

// Whether argv gives Qt a platform (-platform NAME, or --platform NAME, as Qt also reads).
bool platformOnCommandLine(int argc, const char* const* argv);

// Before the QApplication is made: chooses XWayland (QT_QPA_PLATFORM=xcb) when
// startThroughXWayland() says so for this session; otherwise leaves the choice to Qt.
void choosePlatform(int argc, const char* const* argv);

}  // namespace orvanne::startup
