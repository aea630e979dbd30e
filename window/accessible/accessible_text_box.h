// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace orvanne::window {

// The accessibility factory of single-line text boxes that show what is typed: Qt's own, but
// with the whole text one run of text attributes. Qt 6.4 gives a run of no characters at every
// offset, and Orca 43, which reads a text through its attribute runs, then reads "abc" as "ab"
// and a single character not at all. Text boxes that hide what is typed keep Qt's own.
QAccessibleInterface* accessibleTextBox(const QString& className, QObject* object);

}  // namespace orvanne::window
