// SPDX-License-Identifier: MIT
// A peer of the start-up benchmark: the billing window's controls as stock widgets in the same
// places, at the layout scale ORVANNE_BENCH_LAYOUT_SCALE gives (1 unless set), shown the same
// way.
#include <QApplication>

#include "stock_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool given = false;
    const double scale = qEnvironmentVariable("ORVANNE_BENCH_LAYOUT_SCALE").toDouble(&given);
    orvanne::bench::StockWindow window(given ? scale : 1.0);
    window.show();
    return QApplication::exec();
}
