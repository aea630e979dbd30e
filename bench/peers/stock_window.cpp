// SPDX-License-Identifier: MIT
#include "stock_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <map>
#include <string_view>

#include "stock_controls.h"

namespace orvanne::bench {
namespace {

QString dollars(long long cents) {
    return QStringLiteral("$%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

StockWindow::StockWindow(double layoutScale) {
    setWindowTitle(QStringLiteral("Stock Widgets"));
    const std::map<std::string_view, QWidget*> made = createStockControls(*this, layoutScale);
    quantity_ = static_cast<QLineEdit*>(made.at("txtQuantity"));
    firstOption_ = static_cast<QRadioButton*>(made.at("optCappuccino"));
    calculate_ = static_cast<QPushButton*>(made.at("cmdCalculate"));
    clear_ = static_cast<QPushButton*>(made.at("cmdClear"));
    newOrder_ = static_cast<QPushButton*>(made.at("cmdNewOrder"));
    itemAmount_ = static_cast<QLabel*>(made.at("lblItemAmount"));
    subTotal_ = static_cast<QLabel*>(made.at("lblSubTotal"));
    tax_ = static_cast<QLabel*>(made.at("lblTax"));
    total_ = static_cast<QLabel*>(made.at("lblTotal"));
    calculate_->setDefault(true);
    connect(calculate_, &QPushButton::clicked, this, &StockWindow::calculate);
    connect(quantity_, &QLineEdit::returnPressed, this, &StockWindow::calculate);
    connect(clear_, &QPushButton::clicked, this, &StockWindow::clear);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &StockWindow::clear);
    connect(newOrder_, &QPushButton::clicked, this, &StockWindow::newOrder);
}

// A cappuccino at $2 each, and 8 % tax.
void StockWindow::calculate() {
    const long long item = 200LL * quantity_->text().toLongLong();
    subTotalCents_ += item;
    const long long tax = subTotalCents_ * 8 / 100;
    itemAmount_->setText(dollars(item));
    subTotal_->setText(dollars(subTotalCents_));
    tax_->setText(QString::number(static_cast<double>(tax) / 100, 'f', 2));
    total_->setText(dollars(subTotalCents_ + tax));
}

void StockWindow::clear() {
    firstOption_->setChecked(true);
    itemAmount_->clear();
    quantity_->clear();
    quantity_->setFocus(Qt::OtherFocusReason);
}

void StockWindow::newOrder() {
    clear();
    subTotalCents_ = 0;
    subTotal_->clear();
    tax_->clear();
    total_->clear();
}

}  // namespace orvanne::bench
