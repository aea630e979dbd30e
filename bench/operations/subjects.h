// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanne::bench {

// What each window offers the operations: the controls they work on (none but the total for
// the label windows).
struct Subject {
    std::unique_ptr<QWidget> window;
    QLineEdit* quantity = nullptr;
    QPushButton* calculate = nullptr;
    QPushButton* clear = nullptr;
    QLabel* total = nullptr;
};

// Everything an operation leaves to the event loop, the repaint and its flush included.
void settle();

// The layout scale the billing window takes here.
double billingLayoutScale();

// orvanne (the billing window), stock (its controls as stock widgets), one-label or
// four-label; the peers take their layout scale and the total's size from a billing window.
// A window with no `window` for any other name.
Subject makeSubject(std::string_view name);

// Shows the window at `place` and waits until the X server shows it; exits if it never does.
void showAt(const Subject& subject, QPoint place);

// Where the subject's keys go: its quantity box, or the window itself.
QWidget& keyTarget(const Subject& subject);

}  // namespace orvanne::bench
