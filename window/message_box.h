// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "billing/billing_view.h"

class QMessageBox;
class QWidget;

namespace orvanne::window {

class TypeAhead;

// The window's message box: the toolkit's, modal and owned by the window, with a title, a
// prompt, an icon and one OK button. One box is made at the first message and shown again for
// every later one, since the toolkit keeps a little of every box ever made.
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
    QMessageBox& box();

    QWidget& owner_;
    QMessageBox* box_ = nullptr;  // a child of owner_, which deletes it
    TypeAhead* typeAhead_;        // a child of owner_ too
};

}  // namespace orvanne::window
