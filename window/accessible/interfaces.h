// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The interfaces the accessibility factory (factory.h) makes, a maker for each kind. Qt asks
// for an object's interface once for each of its classes, from its own up to QObject, giving
// that class's name; each maker makes one only for an object of its own kind, and none
// otherwise.
namespace orvanne::window {

// The interface of a window that has an Announcement (the billing window, which makes its own
// before anything can ask for its interface): to assistive technology a frame, whose title
// screen readers read (a plain top-level widget is a "filler", which they pass over), with the
// announcement among its children.
QAccessibleInterface* accessibleAnnouncingWindow(const QString& className, QObject* object);

// The interface of single-line text boxes that show what is typed: Qt's own, but
// with the whole text one run of text attributes. Qt 6.4 gives a run of no characters at every
// offset, and Orca 43, which reads a text through its attribute runs, then reads "abc" as "ab"
// and a single character not at all. Text boxes that hide what is typed keep Qt's own.
QAccessibleInterface* accessibleTextBox(const QString& className, QObject* object);

// The interface of option buttons: Qt's own, with two changes. The access key reads
// as a push button's does ("Alt+A", where Qt gives an option's as written, "Alt+a"). And an
// option is not labelled by the frame around it: a screen reader already names the frame as
// the option's container, and the label made it say the frame's caption twice.
QAccessibleInterface* accessibleOption(const QString& className, QObject* object);

// The interface of push buttons with no menu that do not toggle: Qt's own but for its Press,
// which runs once for every press asked for, in order (assistive_presses.h); Qt's merges
// presses closer together than its animated click.
QAccessibleInterface* accessiblePushButton(const QString& className, QObject* object);

// The interface of a result label (ValueLabel): named by what the value is and then the value,
// "Total Due $7.29"; none for any other object.
QAccessibleInterface* accessibleValueLabel(const QString& className, QObject* object);

// The interface of a result's caption (ResultCaption): named by its caption, and never on
// screen to assistive technology; none for any other object.
QAccessibleInterface* accessibleResultCaption(const QString& className, QObject* object);

// The interface of an Announcement: the status bar that holds its notifications.
QAccessibleInterface* accessibleAnnouncement(const QString& className, QObject* object);

}  // namespace orvanne::window
