// SPDX-License-Identifier: MIT
#include "stock_billing_window.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <map>
#include <vector>

#include "stock_controls.h"
#include "window/layout/layout.h"
#include "window/utf8_text.h"

namespace orvanne::bench {
namespace {

using window::ControlRow;
using window::fromUtf8;

constexpr std::array<std::string_view, billing::kResultLabelCount> kResultNames{
    "lblItemAmount", "lblSubTotal", "lblTax", "lblTotal"};

const ControlRow& rowNamed(std::string_view name) {
    for (const ControlRow& row : window::controlRows()) {
        if (row.name == name) return row;
    }
    return window::controlRows().front();
}

const ControlRow& rowOf(window::ControlMember control) {
    for (const ControlRow& row : window::controlRows()) {
        if (row.control == control) return row;
    }
    return window::controlRows().front();
}

QString headOf(std::string_view resultName) {
    const ControlRow& row = rowNamed(resultName);
    return fromUtf8(rowOf(window::ControlMember{row.settings.describedBy}).caption).trimmed();
}

QMessageBox::Icon iconOf(billing::MessageIcon icon) {
    return icon == billing::MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
}

}  // namespace

StockBillingWindow::StockBillingWindow(const core::Region& region) : billing_(*this, region) {
    setWindowTitle(fromUtf8(window::kWindowCaption));
    const std::map<std::string_view, QWidget*> made = createStockControls(*this, 1.0);
    quantity_ = static_cast<QLineEdit*>(made.at("txtQuantity"));
    static_cast<QLabel*>(made.at("Label1"))->setBuddy(quantity_);
    for (const ControlRow& row : window::controlRows()) {
        if (row.settings.drink)
            options_.at(billing::indexOf(*row.settings.drink)) =
                static_cast<QRadioButton*>(made.at(row.name));
    }
    for (std::size_t i = 0; i < kResultNames.size(); ++i) {
        results_.at(i) = {static_cast<QLabel*>(made.at(kResultNames.at(i))),
                          headOf(kResultNames.at(i))};
        results_.at(i).label->setAccessibleDescription(results_.at(i).head);
        setCaption(static_cast<billing::ResultLabel>(i), "");
    }
    const auto button = [&made](std::string_view name) {
        return static_cast<QPushButton*>(made.at(name));
    };
    connect(button("cmdCalculate"), &QPushButton::clicked, this,
            [this] { billing_.calculateSelection(); });
    connect(button("cmdClear"), &QPushButton::clicked, this,
            [this] { billing_.clearForNextItem(); });
    connect(button("cmdNewOrder"), &QPushButton::clicked, this, [this] { billing_.newOrder(); });
    connect(button("cmdSummary"), &QPushButton::clicked, this, [this] { billing_.summary(); });
    connect(button("cmdExit"), &QPushButton::clicked, this, &QWidget::close);
    connectKeys();
    setTabOrderOf(made);
    quantity_->setFocus(Qt::OtherFocusReason);
}

// The tab order of the layout's tab indexes, as the program's.
void StockBillingWindow::setTabOrderOf(const std::map<std::string_view, QWidget*>& made) {
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : window::controlRows()) rows.push_back(&row);
    std::ranges::sort(rows, {}, &ControlRow::tabIndex);
    for (std::size_t i = 1; i < rows.size(); ++i)
        QWidget::setTabOrder(made.at(rows[i - 1]->name), made.at(rows[i]->name));
}

// Enter presses the default button and Esc the cancel button wherever the focus is in the
// window, as window-wide shortcuts.
void StockBillingWindow::connectKeys() {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this] { billing_.calculateSelection(); });
    }
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            [this] { billing_.clearForNextItem(); });
}

bool StockBillingWindow::isSelected(billing::Drink drink) const {
    return options_.at(billing::indexOf(drink))->isChecked();
}

void StockBillingWindow::setSelected(billing::Drink drink, bool selected) {
    options_.at(billing::indexOf(drink))->setChecked(selected);
}

std::string StockBillingWindow::quantityText() const { return quantity_->text().toStdString(); }

void StockBillingWindow::setQuantityText(std::string_view text) {
    quantity_->setText(fromUtf8(text));
}

void StockBillingWindow::focusQuantity() { quantity_->setFocus(Qt::OtherFocusReason); }

void StockBillingWindow::setCaption(billing::ResultLabel label, std::string_view text) {
    const Result& result = results_.at(static_cast<std::size_t>(label));
    result.label->setText(fromUtf8(text));
    result.label->setAccessibleName((result.head + u' ' + fromUtf8(text)).trimmed());
}

void StockBillingWindow::showMessage(std::string_view prompt, std::string_view title,
                                     billing::MessageIcon icon) {
    QString text = fromUtf8(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(iconOf(icon), fromUtf8(title), text, QMessageBox::Ok, this);
    box.exec();
}

}  // namespace orvanne::bench
