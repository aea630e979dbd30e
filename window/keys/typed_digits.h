// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QLineEdit;

namespace orvanne::window {

// A digit typed into a line edit goes straight in. The line edit would first weigh every key
// pressed against each of its editing shortcuts (undo, select all, a word left, and twenty
// more), which the toolkit looks up afresh each time, some 40,000 instructions a digit, and then
// insert it just so. The key's release still reaches the line edit, which restarts the blink of
// its cursor there as it does on the press.
class TypedDigits final : public QObject {
public:
    explicit TypedDigits(QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& box_;
};

}  // namespace orvanne::window
