// SPDX-License-Identifier: MIT
#pragma once

namespace orvanne::startup {

// Before the QApplication is made. Under the GTK 3 platform theme (GNOME, Xfce, LXDE) Qt starts
// GTK for the theme's settings, and GTK's accessibility bridge would list the program a second
// time to a screen reader, as an application with no windows. GTK's bridge is kept off the bus
// (NO_AT_BRIDGE, which GTK's bridge reads and Qt's does not); the program shows no GTK window.
void keepGtkOffTheAccessibilityBus();

}  // namespace orvanne::startup
