// SPDX-License-Identifier: MIT
#include <QApplication>

#include "core/region.h"
#include "window/command_line.h"
#include "window/display_check.h"
#include "window/frm_billing.h"
#include "window/platform_choice.h"
#include "window/toolkit_environment.h"

int main(int argc, char* argv[]) {
    // --help and --version answer before Qt looks for a display, so they work where none is.
    if (const auto status = orvanne::window::answerCommandLine(argc, argv)) return *status;
    // Qt settles its platform as the QApplication is made.
    orvanne::window::choosePlatform(argc, argv);
    orvanne::window::keepGtkOffTheAccessibilityBus();
    orvanne::window::DisplayCheck displayCheck;
    const QApplication app(argc, argv);
    displayCheck.passed();
    // Ties the window to its menu entry where the desktop matches them by name (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANNE_APP_ID));
    // QApplication has set the C library's locale from the user's settings by now.
    orvanne::window::FrmBilling window(orvanne::core::Region::fromLocale(""));
    window.show();
    // A window manager gives a new window the keyboard focus, but where none runs (a bare X
    // session, as on a kiosk) nothing would, and the clerk could not type the first quantity.
    window.activateWindow();
    return QApplication::exec();
}
