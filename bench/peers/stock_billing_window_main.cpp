// SPDX-License-Identifier: MIT
// The stock Qt peer of the key tests: the billing program with the toolkit's own key handling.
#include <QApplication>

#include "core/region.h"
#include "stock_billing_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication has set the C library's locale from the user's settings by now.
    orvanne::bench::StockBillingWindow window(orvanne::core::Region::fromLocale(""));
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
