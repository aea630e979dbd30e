// SPDX-License-Identifier: MIT
#pragma once

#include <QButtonGroup>
#include <QObject>
#include <vector>

class QRadioButton;

namespace orvanne::window {

// Option buttons as one exclusive group: selecting one clears the others. The group is one
// stop in the tab order, at the selected option: only that one takes the focus by Tab, the
// others by click or access key. The arrow keys move the selection and the focus to the
// previous (Up, Left) or next (Down, Right) option, wrapping round at either end.
class OptionGroup final : public QObject {
    Q_OBJECT

public:
    // The options in their order for the arrow keys.
    OptionGroup(std::vector<QRadioButton*> options, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateTabStop();
    void selectNeighbour(QRadioButton& from, int step);

    std::vector<QRadioButton*> options_;
    QButtonGroup group_;
};

}  // namespace orvanne::window
