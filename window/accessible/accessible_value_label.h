// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace orvanne::window {

// The interface of a result label (ValueLabel): named by what the value is and then the value,
// "Total Due $7.29"; none for any other object.
QAccessibleInterface* accessibleValueLabel(const QString& className, QObject* object);

}  // namespace orvanne::window
