// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace orvanne::window {

// The interface of a result's caption (ResultCaption): named by its caption, and never on
// screen to assistive technology; none for any other object.
QAccessibleInterface* accessibleResultCaption(const QString& className, QObject* object);

}  // namespace orvanne::window
