// SPDX-License-Identifier: MIT
// What one operation costs the billing window, beside the same controls as stock widgets and
// windows of one and of four labels, all in one process on a real X server (run it under Xvfb).
//
// Usage: operation_bench instructions SUBJECT OPERATION COUNT
//            SUBJECT is orvanne, stock, one-label or four-label; OPERATION digit, calculate,
//            clear or enter (the label windows' only one). Does the operation COUNT times,
//            each within a call of measured_operation, which callgrind's --toggle-collect
//            counts alone (see instructions.sh).
//        operation_bench latency [KEYS]
//            Times Enter to the end of the repaint of the total due, KEYS times (200 unless
//            given) for each window, the windows taking turns; prints the medians, the quartiles
//            and the ratios of each turn. Twice: the key pressed and let go before the window
//            repaints, as a test types it, and the key's press alone, as the total repaints
//            under a clerk's finger while the key is still down.
//        operation_bench scale
//            Prints the layout scale the billing window takes here, for the start-up peers.
//        operation_bench screenshots DIR
//            Saves the billing window as the X server shows it after each step of an order,
//            to compare the pixels of two builds; ORVANNE_BENCH_FONT ("Family,points") sets the
//            application's font.
//        operation_bench burst SUBJECT ORDERS DELAY_MS
//            Orders typed in one burst of real X keys into orvanne or stock (see burst.h and
//            burst.sh).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "burst.h"
#include "subjects.h"

namespace {

using orvanne::bench::keyTarget;
using orvanne::bench::makeSubject;
using orvanne::bench::settle;
using orvanne::bench::showAt;
using orvanne::bench::Subject;

}  // namespace

// Callgrind counts the instructions within this call alone.
extern "C" __attribute__((noinline)) void measured_operation(const std::function<void()>& op) {
    op();
    settle();
}

namespace {

void unmeasured(const std::function<void()>& op) {
    op();
    settle();
}

// Each operation from the state a clerk meets it in: a digit typed into a box of at most three,
// Calculate with a quantity of 1, Clear with an item shown.
int instructions(std::string_view subjectName, std::string_view operation, int count) {
    const Subject subject = makeSubject(subjectName);
    if (subject.window == nullptr) {
        std::fprintf(stderr, "operation_bench: no subject %s\n", subjectName.data());
        return 2;
    }
    showAt(subject, QPoint(0, 0));
    for (int i = 0; i < count; ++i) {
        if (operation == "digit") {
            if (i % 3 == 0) unmeasured([&] { subject.quantity->clear(); });
            measured_operation([&] { QTest::keyClick(subject.quantity, Qt::Key_1); });
        } else if (operation == "calculate") {
            unmeasured([&] { subject.quantity->setText(QStringLiteral("1")); });
            measured_operation([&] { subject.calculate->click(); });
        } else if (operation == "clear") {
            unmeasured([&] {
                subject.quantity->setText(QStringLiteral("1"));
                subject.calculate->click();
            });
            measured_operation([&] { subject.clear->click(); });
        } else if (operation == "enter") {
            if (subject.quantity != nullptr)
                unmeasured([&] { subject.quantity->setText(QStringLiteral("1")); });
            measured_operation([&] { QTest::keyClick(&keyTarget(subject), Qt::Key_Return); });
        } else {
            std::fprintf(stderr, "operation_bench: no operation %s\n", operation.data());
            return 2;
        }
    }
    return 0;
}

// Counts the paints of a widget.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// How Enter is typed for a timing: pressed and let go before the window repaints, or the press
// alone, the key let go after the repaint and outside the time.
enum class Keying { Click, Press };

struct Timed {
    const char* label;
    const Subject* subject;
    std::vector<double> microseconds = {};
};

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

void enterOnce(Timed& timed, Keying keying) {
    using Clock = std::chrono::steady_clock;
    const Subject& subject = *timed.subject;
    if (subject.quantity != nullptr)
        unmeasured([&] { subject.quantity->setText(QStringLiteral("1")); });
    QWidget& target = keyTarget(subject);
    PaintCount paints(*subject.total);
    const Clock::time_point start = Clock::now();
    if (keying == Keying::Click) {
        QTest::keyClick(&target, Qt::Key_Return);
    } else {
        QTest::keyPress(&target, Qt::Key_Return);
    }
    settle();
    const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
    if (keying == Keying::Press) unmeasured([&] { QTest::keyRelease(&target, Qt::Key_Return); });
    if (paints.count() == 0) {
        std::fprintf(stderr, "operation_bench: %s did not repaint its total\n", timed.label);
        std::exit(1);
    }
    timed.microseconds.push_back(elapsed.count());
}

void printSpread(const char* what, const std::vector<double>& values) {
    std::printf("%-28s median %8.3f  quartiles %8.3f %8.3f\n", what, quantile(values, 0.5),
                quantile(values, 0.25), quantile(values, 0.75));
}

void timeEnter(std::vector<Timed> timed, int keys, Keying keying) {
    for (Timed& t : timed) enterOnce(t, keying);  // warms the caches; not counted
    for (Timed& t : timed) t.microseconds.clear();
    for (int round = 0; round < keys; ++round) {
        for (std::size_t k = 0; k < timed.size(); ++k)
            enterOnce(timed[(static_cast<std::size_t>(round) + k) % timed.size()], keying);
    }
    std::printf("Enter (%s) to the total's repaint, %d keys each, microseconds:\n",
                keying == Keying::Click ? "pressed and let go" : "its press alone", keys);
    for (const Timed& t : timed) printSpread(t.label, t.microseconds);
    for (std::size_t peer = 1; peer < timed.size(); ++peer) {
        std::vector<double> ratios;
        for (int i = 0; i < keys; ++i) {
            const auto at = static_cast<std::size_t>(i);
            ratios.push_back(timed[0].microseconds[at] / timed[peer].microseconds[at]);
        }
        const std::string what = std::string("ratio orvanne / ") + timed[peer].label;
        printSpread(what.c_str(), ratios);
    }
}

int latency(int keys) {
    const Subject orvanne = makeSubject("orvanne");
    const Subject stock = makeSubject("stock");
    const Subject oneLabel = makeSubject("one-label");
    const Subject fourLabels = makeSubject("four-label");
    showAt(orvanne, QPoint(0, 0));
    showAt(stock, QPoint(0, orvanne.window->height() + 40));
    showAt(oneLabel, QPoint(orvanne.window->width() + 40, 0));
    showAt(fourLabels, QPoint(orvanne.window->width() + 40, oneLabel.window->height() + 40));

    const std::vector<Timed> timed{{"orvanne", &orvanne},
                                   {"stock", &stock},
                                   {"one label", &oneLabel},
                                   {"four labels", &fourLabels}};
    timeEnter(timed, keys, Keying::Click);
    timeEnter(timed, keys, Keying::Press);
    return 0;
}

QFont benchFont() {
    const QStringList named = QString::fromUtf8(qgetenv("ORVANNE_BENCH_FONT")).split(u',');
    if (named.size() != 2) return QApplication::font();
    return QFont(named[0], named[1].toInt());
}

struct Step {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Typed as a clerk types an order: each digit, Enter to price it, Esc to clear, another drink
// chosen by its access key, and another item.
constexpr Step kSteps[] = {
    {"typed-1", Qt::Key_1},           {"typed-12", Qt::Key_2},
    {"priced", Qt::Key_Return},       {"cleared", Qt::Key_Escape},
    {"typed-3", Qt::Key_3},           {"erased", Qt::Key_Backspace},
    {"typed-4", Qt::Key_4},           {"espresso-chosen", Qt::Key_O, Qt::AltModifier},
    {"priced-again", Qt::Key_Return}, {"cleared-again", Qt::Key_Escape},
};

int screenshots(const QString& directory) {
    QApplication::setFont(benchFont());
    // A steady caret, so that two runs show the same pixels.
    QApplication::setCursorFlashTime(0);
    const Subject orvanne = makeSubject("orvanne");
    showAt(orvanne, QPoint(0, 0));
    orvanne.window->activateWindow();
    if (!QTest::qWaitForWindowActive(orvanne.window.get(), 60000)) return 1;
    settle();
    const auto save = [&](const char* name) {
        const QPixmap shown = orvanne.window->screen()->grabWindow(orvanne.window->winId());
        return shown.save(directory + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    };
    if (!save("shown")) return 1;
    for (const Step& step : kSteps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        settle();
        if (!save(step.name)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "instructions")
        return instructions(args[1], args[2], std::atoi(args[3].data()));
    if (!args.empty() && args[0] == "latency")
        return latency(args.size() > 1 ? std::max(200, std::atoi(args[1].data())) : 200);
    if (args.size() == 1 && args[0] == "scale") {
        std::printf("%.2f\n", orvanne::bench::billingLayoutScale());
        return 0;
    }
    if (args.size() == 2 && args[0] == "screenshots")
        return screenshots(QString::fromUtf8(args[1].data()));
    if (args.size() == 4 && args[0] == "burst")
        return orvanne::bench::burst(args[1], std::atoi(args[2].data()), std::atoi(args[3].data()));
    std::fprintf(stderr,
                 "usage: operation_bench instructions orvanne|stock|one-label|four-label "
                 "digit|calculate|clear|enter COUNT\n"
                 "       operation_bench latency [KEYS]\n"
                 "       operation_bench scale\n"
                 "       operation_bench screenshots DIR\n"
                 "       operation_bench burst orvanne|stock ORDERS DELAY_MS\n");
    return 2;
}
