// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;

namespace orvanne::bench {

// The least a window can do for a key: one label in a sunken frame, the size of the total due,
// that shows a new amount each time Enter is pressed.
class OneLabelWindow final : public QWidget {
public:
    explicit OneLabelWindow(QSize labelSize);

    QLabel& label() const { return *label_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* label_;
    int presses_ = 0;
};

}  // namespace orvanne::bench
