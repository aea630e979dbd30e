// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <string_view>

#include "billing/billing.h"
#include "billing/billing_view.h"
#include "core/region.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace orvanne::bench {

// The billing program as a stock Qt program would be: the same controls, captions, access keys
// and billing operations, with every key taken by the toolkit's own means (mnemonics, shortcuts
// for Enter and Esc, the toolkit's modal message box). The peer that the key tests set the
// program's keys beside. Titled and read over AT-SPI as the program is (its result labels are
// named by their caption and value), so that the same checks read both.
class StockBillingWindow final : public QWidget, public billing::BillingView {
public:
    explicit StockBillingWindow(const core::Region& region);

    bool isSelected(billing::Drink drink) const override;
    void setSelected(billing::Drink drink, bool selected) override;
    std::string quantityText() const override;
    void setQuantityText(std::string_view text) override;
    void focusQuantity() override;
    void setCaption(billing::ResultLabel label, std::string_view text) override;
    void showMessage(std::string_view prompt, std::string_view title,
                     billing::MessageIcon icon) override;

private:
    struct Result {
        QLabel* label = nullptr;
        QString head;  // the caption of the label beside it
    };

    void connectKeys();
    void setTabOrderOf(const std::map<std::string_view, QWidget*>& made);

    billing::Billing billing_;
    QLineEdit* quantity_ = nullptr;
    std::array<QRadioButton*, billing::kDrinkCount> options_{};
    std::array<Result, billing::kResultLabelCount> results_{};
};

}  // namespace orvanne::bench
