// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>

#include "billing/billing_view.h"

class QMessageBox;
class QWidget;

namespace orvanne::window {

class TypeAhead;

// The window's message box: the toolkit's, modal and owned by the window, with a title, a
// prompt, an icon and one OK button. Every message gets a box of its own, as the toolkit's
// static functions give one: a screen reader may present a box before it has read the events
// about it (Orca 48 does, while it still handles the key that opened it), and would read a box
// shown again as it knew it when it last hid, the earlier prompt.
class MessageBox final {
public:
    explicit MessageBox(QWidget& owner);

    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    // Returns once the user has closed the box. The prompt is plain text; its lines may be
    // joined by CR LF, LF or CR, each shown as one line break. Keys typed ahead go where they
    // would had the clerk waited for the screen (TypeAhead).
    void show(const QString& prompt, const QString& title, billing::MessageIcon icon);

private:
    QMessageBox& newBox(const QString& prompt, const QString& title, billing::MessageIcon icon);

    QWidget& owner_;
    // A child of owner_, deleted after the next box is made, not as it closes: keys a screen
    // reader's bridge holds for it come back to it after it has closed, to go on to the window.
    QPointer<QMessageBox> lastBox_;
    TypeAhead* typeAhead_;  // a child of owner_ too
    // The first box's OK button's, for every box: the toolkit caches each icon's pixmaps as it
    // draws them, and keeps them after the icon has gone, one more for every box.
    QIcon okIcon_;
};

}  // namespace orvanne::window
