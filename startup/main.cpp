// SPDX-License-Identifier: MIT
#include <QApplication>

#include "core/region.h"
#include "startup/command_line.h"
#include "startup/destroyed_window_watch.h"
#include "startup/display_check.h"
#include "startup/platform_choice.h"
#include "startup/toolkit_environment.h"
#include "window/frm_billing.h"

int main(int argc, char* argv[]) {
    using namespace orvanne;
    // --help and --version answer before Qt looks for a display, so they work where none is.
    if (const auto status = startup::answerCommandLine(argc, argv)) return *status;
    // Qt settles its platform as the QApplication is made.
    startup::choosePlatform(argc, argv);
    startup::keepGtkOffTheAccessibilityBus();
    startup::keepInputMethodKeysInOrder();
    startup::DisplayCheck displayCheck;
    const QApplication app(argc, argv);
    displayCheck.passed();
    // Ties the window to its menu entry where the desktop matches them by name (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANNE_APP_ID));
    // QApplication has set the C library's locale from the user's settings by now.
    window::FrmBilling window(core::Region::fromLocale(""));
    window.show();
    const startup::DestroyedWindowWatch destroyedWatch(*window.windowHandle());
    // A window manager gives a new window the keyboard focus, but where none runs (a bare X
    // session, as on a kiosk) nothing would, and the clerk could not type the first quantity.
    window.activateWindow();
    return QApplication::exec();
}
