// SPDX-License-Identifier: MIT
#pragma once

namespace orvanne::startup {

// Before the QApplication is made. Under the GTK 3 platform theme (GNOME, Xfce, LXDE) Qt starts
// GTK for the theme's settings, and GTK's accessibility bridge would list the program a second
// time to a screen reader, as an application with no windows. GTK's bridge is kept off the bus
// (NO_AT_BRIDGE, which GTK's bridge reads and Qt's does not); the program shows no GTK window.
void keepGtkOffTheAccessibilityBus();

// Before the QApplication is made. Qt's IBus input context hands IBus each key and, by default,
// goes on without waiting for the answer: it gives back a key IBus does not keep once the answer
// has come, but lets a key whose answer has already come by the time it looks go straight on,
// ahead of the keys before it still waiting for theirs (on a busy machine, a digit typed before
// the one before it). Waiting for each answer (IBUS_ENABLE_SYNC_MODE) keeps the keys in order.
void keepInputMethodKeysInOrder();

}  // namespace orvanne::startup
