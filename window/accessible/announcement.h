// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <chrono>

class QWidget;

namespace orvanne::window {

// What a window tells a screen reader without showing it. Qt 6.4 has no announcement event, and
// Orca 43 speaks no change of the focused control's name or description from Qt 6.4 (Qt sends
// the object in place of the new text); it does speak a notification that shows. So to
// assistive technology this is the window's status bar, never on screen, holding the latest
// notifications, each with one label, its text. Telling a text shows a new notification: Orca
// speaks its label, without a role for a notification in a status bar, shows it in braille and
// keeps it in its list of notifications.
class Announcement final : public QObject {
    Q_OBJECT

public:
    // The window's announcement, made at the first call.
    static Announcement& of(QWidget& window);
    // The window's announcement, or none if it has not made one.
    static Announcement* findIn(const QWidget& window);

    // Tells `text` at once. An empty text tells nothing.
    void tell(const QString& text);

    // Returns once assistive technology has read every text told so far, or after `longest`
    // at most; at once when none listens. A text it has not read by then is not waited for
    // again.
    void waitUntilRead(std::chrono::milliseconds longest);

Q_SIGNALS:
    // Assistive technology has read the last text told that it had not read.
    void allRead();

private:
    explicit Announcement(QWidget& window);
};

}  // namespace orvanne::window
