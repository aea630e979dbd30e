// SPDX-License-Identifier: MIT
#include "window/window_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstddef>

#include "window/controls.h"
#include "window/layout/layout.h"
#include "window/utf8_text.h"

namespace orvanne::window {
namespace {

using billing::Drink;
using billing::ResultLabel;

constexpr std::array<Member<QLabel>, billing::kResultLabelCount> kResults{
    &Controls::lblItemAmount, &Controls::lblSubTotal, &Controls::lblTax, &Controls::lblTotal};

template <typename Control, std::size_t N>
std::array<Control*, N> pick(const Controls& controls,
                             const std::array<Member<Control>, N>& members) {
    std::array<Control*, N> picked{};
    for (std::size_t i = 0; i < N; ++i) picked[i] = controls.*members[i];
    return picked;
}

}  // namespace

WindowView::WindowView(QWidget& window, const Controls& controls)
    : options_(pick(controls, drinkOptions())),
      quantity_(*controls.txtQuantity),
      results_(pick(controls, kResults)),
      messageBox_(window) {}

bool WindowView::isSelected(Drink drink) const { return option(drink).isChecked(); }

void WindowView::setSelected(Drink drink, bool selected) { option(drink).setChecked(selected); }

// QString::toStdString() writes UTF-8.
std::string WindowView::quantityText() const { return quantity_.text().toStdString(); }

void WindowView::setQuantityText(std::string_view text) { quantity_.setText(fromUtf8(text)); }

void WindowView::focusQuantity() { quantity_.setFocus(Qt::OtherFocusReason); }

void WindowView::setCaption(ResultLabel label, std::string_view text) {
    results_.at(static_cast<std::size_t>(label))->setText(fromUtf8(text));
}

void WindowView::showMessage(std::string_view prompt, std::string_view title,
                             billing::MessageIcon icon) {
    messageBox_.show(fromUtf8(prompt), fromUtf8(title), icon);
}

QRadioButton& WindowView::option(Drink drink) const {
    return *options_.at(static_cast<std::size_t>(drink));
}

}  // namespace orvanne::window
