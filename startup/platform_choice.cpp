// SPDX-License-Identifier: MIT
#include "startup/platform_choice.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>

#include "startup/display_probes.h"

namespace orvanne::startup {

bool startThroughXWayland(const PlatformFacts& facts) {
    if (facts.chosenByHand || !facts.waylandSession) return false;
    return !facts.compositorDecorates() && facts.xwaylandRuns();
}

bool platformOnCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

void choosePlatform(int argc, const char* const* argv) {
    const PlatformFacts facts{
        platformOnCommandLine(argc, argv) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"),
        qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland",
        // A compositor that cannot be reached is left to Qt, which says so plainly.
        [] { return waylandCompositorDecorates().value_or(true); },
        xwaylandRuns,
    };
    if (startThroughXWayland(facts)) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

}  // namespace orvanne::startup
