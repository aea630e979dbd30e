// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace orvanne::window {

// The interface of a window that has an Announcement (the billing window, which makes its own
// before anything can ask for its interface): to assistive technology a frame, whose title
// screen readers read (a plain top-level widget is a "filler", which they pass over), with the
// announcement among its children.
QAccessibleInterface* accessibleAnnouncingWindow(const QString& className, QObject* object);

}  // namespace orvanne::window
