// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "billing/billing.h"
#include "window/controls.h"

class QWidget;

namespace orvanne::window {

// Runs the operation of the billing window's push button `button`, which returns whether it
// ran, and then tells a screen reader its result: after Calculate Selection the quantity and
// the drink that `billing` took, then the item amount and the total due as their labels read
// ("3 Espresso: Item Amount $6.75, Total Due $7.29"); after Clear for Next Item and New Order
// what was cleared. Nothing is told when the operation did not run, or when it showed a message
// box: the screen reader has read the box out, and the box said why nothing changed (or, for the
// summary, was the result). Nor when no assistive technology listens.
void runAndAnnounce(QWidget& window, const Controls& controls, const billing::Billing& billing,
                    Member<WrappingButton> button, const std::function<bool()>& operation);

}  // namespace orvanne::window
