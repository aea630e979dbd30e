// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace orvanne::bench {

// The least a window can do for Enter: labels in sunken frames, each the size of the total
// due, one under the other, that all show a new amount each time Enter is pressed. With four,
// as many as the billing window's results, it is the floor for the billing window's Enter.
class LabelWindow final : public QWidget {
public:
    LabelWindow(QSize labelSize, int labels);

    QLabel& lastLabel() const { return *labels_.back(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<QLabel*> labels_;
    int presses_ = 0;
};

}  // namespace orvanne::bench
