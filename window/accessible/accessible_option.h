// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace orvanne::window {

// The accessibility factory of option buttons: Qt's own, with two changes. The access key reads
// as a push button's does ("Alt+A", where Qt gives an option's as written, "Alt+a"). And an
// option is not labelled by the frame around it: a screen reader already names the frame as
// the option's container, and the label made it say the frame's caption twice.
QAccessibleInterface* accessibleOption(const QString& className, QObject* object);

}  // namespace orvanne::window
