// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;

namespace orvanne::window {

// Presses of push buttons that assistive technology asks for (an AT-SPI Press action). Each
// runs once, in the order asked, however close together they come: the toolkit's own animated
// click merges presses closer than its animation. A press runs after the request has been
// answered, as the toolkit's does, so that a message box it opens does not hold the answer.

// Whether a press of `button` asked for now will run: the button is shown and enabled, and no
// message box stands in front of it.
bool canPressNow(const QAbstractButton& button);

// Queues a press of `button`, which canPressNow() has allowed. A press of a window's button
// waits while a message box shows and until the operation that showed it has ended; a press of
// the box's own button does not.
void queuePress(QAbstractButton& button);

// While one lives, an operation is showing a message box (MessageBox::show()).
class OperationShowingBox final {
public:
    OperationShowingBox();
    ~OperationShowingBox();

    OperationShowingBox(const OperationShowingBox&) = delete;
    OperationShowingBox& operator=(const OperationShowingBox&) = delete;
};

}  // namespace orvanne::window
