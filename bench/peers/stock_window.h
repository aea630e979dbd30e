// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvanne::bench {

// The billing window's controls as the toolkit's stock widgets, of the same kinds, with the same
// captions, in the same places and stacking order, at a layout scale given from outside: the
// floor for what these controls cost. Calculate shows four figures worked out in a few lines;
// Clear (also on Esc, as a toolkit shortcut) empties the entry and selects the first option, as
// the program does, and New Order does that and blanks the figures.
class StockWindow final : public QWidget {
public:
    explicit StockWindow(double layoutScale);

    QLineEdit& quantityBox() const { return *quantity_; }
    QPushButton& calculateButton() const { return *calculate_; }
    QPushButton& clearButton() const { return *clear_; }
    QLabel& totalLabel() const { return *total_; }

private:
    void calculate();
    void clear();
    void newOrder();

    QLineEdit* quantity_ = nullptr;
    QRadioButton* firstOption_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* newOrder_ = nullptr;
    QLabel* itemAmount_ = nullptr;
    QLabel* subTotal_ = nullptr;
    QLabel* tax_ = nullptr;
    QLabel* total_ = nullptr;
    long long subTotalCents_ = 0;
};

}  // namespace orvanne::bench
