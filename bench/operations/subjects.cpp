// SPDX-License-Identifier: MIT
#include "subjects.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "core/region.h"
#include "label_window.h"
#include "stock_window.h"
#include "window/controls.h"
#include "window/frm_billing.h"
#include "window/widgets/wrapping_button.h"

namespace orvanne::bench {
namespace {

using window::FrmBilling;

double layoutScaleOf(const FrmBilling& window) {
    return window.twipScale().pixelsPerTwipX() * 1440.0 / window.logicalDpiX();
}

Subject makeOrvanne() {
    auto window = std::make_unique<FrmBilling>(core::Region{});
    const window::Controls& controls = window->controls();
    Subject subject{nullptr, controls.txtQuantity, controls.cmdCalculate, controls.cmdClear,
                    controls.lblTotal};
    subject.window = std::move(window);
    return subject;
}

Subject makeStock(double layoutScale) {
    auto window = std::make_unique<StockWindow>(layoutScale);
    Subject subject{nullptr, &window->quantityBox(), &window->calculateButton(),
                    &window->clearButton(), &window->totalLabel()};
    subject.window = std::move(window);
    return subject;
}

Subject makeLabels(QSize totalSize, int labels) {
    auto window = std::make_unique<LabelWindow>(totalSize, labels);
    Subject subject{nullptr, nullptr, nullptr, nullptr, &window->lastLabel()};
    subject.window = std::move(window);
    return subject;
}

}  // namespace

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double billingLayoutScale() { return layoutScaleOf(FrmBilling(core::Region{})); }

Subject makeSubject(std::string_view name) {
    if (name == "orvanne") return makeOrvanne();
    const FrmBilling reference(core::Region{});
    if (name == "stock") return makeStock(layoutScaleOf(reference));
    const QSize totalSize = reference.controls().lblTotal->size();
    if (name == "one-label") return makeLabels(totalSize, 1);
    if (name == "four-label") return makeLabels(totalSize, 4);
    return {};
}

void showAt(const Subject& subject, QPoint place) {
    subject.window->move(place);
    subject.window->show();
    if (!QTest::qWaitForWindowExposed(subject.window.get(), 60000)) {
        std::fprintf(stderr, "operation_bench: a window was never shown\n");
        std::exit(1);
    }
    settle();
}

QWidget& keyTarget(const Subject& subject) {
    if (subject.quantity != nullptr) return *subject.quantity;
    return *subject.window;
}

}  // namespace orvanne::bench
