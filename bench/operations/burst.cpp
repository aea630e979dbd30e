// SPDX-License-Identifier: MIT
#include "burst.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QAbstractButton>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "subjects.h"

extern char** environ;

namespace orvanne::bench {
namespace {

// Seven presses and seven releases an order: 1, Return, Escape, 2, Return, Alt and N.
constexpr const char* kOrderKeys[] = {"1", "Return", "Escape", "2", "Return", "alt+n"};
constexpr int kPressesPerOrder = 7;
constexpr int kWaitMs = 120000;

// The X server's time in milliseconds, which Xvfb takes from the monotonic clock as
// steady_clock does, and which every key event carries from the moment it was typed.
std::uint32_t serverTimeNow() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The process's CPU time, the kernel's part of it, and how often its threads went to sleep
// (each sleep is a wake-up to come: the reader of the X connection, the event loop).
struct CpuUse {
    double seconds = 0.0;
    double kernelSeconds = 0.0;
    long sleeps = 0;

    static CpuUse now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](timeval t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
        };
        return {seconds(usage.ru_utime) + seconds(usage.ru_stime), seconds(usage.ru_stime),
                usage.ru_nvcsw};
    }
    CpuUse operator-(const CpuUse& before) const {
        return {seconds - before.seconds, kernelSeconds - before.kernelSeconds,
                sleeps - before.sleeps};
    }
};

// The keys each press reached the window at, and the paints of any of its widgets after them.
class BurstWatch final : public QObject {
public:
    explicit BurstWatch(QWidget& window) {
        window.windowHandle()->installEventFilter(this);
        window.installEventFilter(this);
        for (QWidget* widget : window.findChildren<QWidget*>()) widget->installEventFilter(this);
    }

    int presses = 0;
    int releases = 0;
    int paints = 0;
    std::vector<std::uint32_t> lagsMs;
    // Called after each key and paint seen.
    std::function<void()> seen = [] {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint) {
            ++paints;
            const std::uint32_t now = serverTimeNow();
            for (const std::uint32_t typed : unpainted_) lagsMs.push_back(now - typed);
            unpainted_.clear();
        } else if (event->spontaneous() && qobject_cast<QWindow*>(watched) != nullptr) {
            // The toolkit looks each press up among the shortcuts first, and a shortcut takes
            // the press, which then reaches the window as nothing else.
            if (type == QEvent::ShortcutOverride) {
                ++presses;
                unpainted_.push_back(
                    static_cast<std::uint32_t>(static_cast<QKeyEvent*>(event)->timestamp()));
            } else if (type == QEvent::KeyRelease) {
                ++releases;
            }
        }
        seen();
        return false;
    }

private:
    std::vector<std::uint32_t> unpainted_;
};

// xdotool types the keys, in a thread of its own that waits for it to end.
class Typist {
public:
    Typist(const std::vector<std::string>& keys, int delayMs) {
        arguments_ = {"xdotool", "key", "--delay", std::to_string(delayMs)};
        arguments_.insert(arguments_.end(), keys.begin(), keys.end());
    }

    // `onEnd` is called on the main thread once xdotool has ended, unless forgotten by then.
    void start(std::function<void()> onEnd) {
        onEnd_ = std::move(onEnd);
        thread_ = std::thread([this] {
            std::vector<char*> argv;
            for (std::string& argument : arguments_) argv.push_back(argument.data());
            argv.push_back(nullptr);
            pid_t pid = 0;
            int status = 1;
            if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) == 0)
                waitpid(pid, &status, 0);
            succeeded_ = status == 0;
            ended_ = true;
            QMetaObject::invokeMethod(
                &mainThread_,
                [this] {
                    if (onEnd_) onEnd_();
                },
                Qt::QueuedConnection);
        });
    }

    bool ended() const { return ended_; }
    void forgetOnEnd() { onEnd_ = nullptr; }

    bool join() {
        thread_.join();
        return succeeded_;
    }

private:
    std::vector<std::string> arguments_;
    QObject mainThread_;  // what the end is told through
    std::function<void()> onEnd_;
    std::thread thread_;
    std::atomic<bool> ended_ = false;
    std::atomic<bool> succeeded_ = false;
};

// A button held down is an animated click still to come (a stock access key's).
bool noClickPending(const QWidget& window) {
    const auto buttons = window.findChildren<QAbstractButton*>();
    return std::none_of(buttons.begin(), buttons.end(),
                        [](const QAbstractButton* button) { return button->isDown(); });
}

// Types the keys and runs the event loop until `done` holds, as the program's own loop runs:
// it sleeps in the poll for the next event and wakes as one comes. QTest::qWaitFor would sleep
// 10 ms each time no event is pending, holding back a program that waits for the X server.
bool typeUntil(Typist& typist, BurstWatch& watch, const std::function<bool()>& done) {
    QEventLoop loop;
    const auto check = [&] {
        if (done()) loop.quit();
    };
    watch.seen = check;
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    typist.start(check);
    loop.exec();
    watch.seen = [] {};
    typist.forgetOnEnd();
    return done();
}

std::vector<std::string> orderKeys(int orders) {
    std::vector<std::string> keys;
    for (int i = 0; i < orders; ++i)
        keys.insert(keys.end(), std::begin(kOrderKeys), std::end(kOrderKeys));
    return keys;
}

// The first key a program reads loads the compose table of the input method (more than the
// instructions of ten orders), whoever reads it: a Shift, typed and taken in before the burst.
bool warmUp(QWidget& window) {
    BurstWatch watch(window);
    Typist typist({"shift"}, 0);
    const bool done =
        typeUntil(typist, watch, [&] { return typist.ended() && watch.releases >= 1; });
    settle();
    return typist.join() && done;
}

std::uint32_t quantile(std::vector<std::uint32_t> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

}  // namespace

// Callgrind counts the instructions within this call alone.
extern "C" __attribute__((noinline)) bool measured_burst(Typist& typist, BurstWatch& watch,
                                                         const QWidget& window, int presses) {
    const bool done = typeUntil(typist, watch, [&] {
        return typist.ended() && watch.releases >= presses && watch.presses >= presses &&
               noClickPending(window);
    });
    settle();
    return done;
}

int burst(std::string_view subjectName, int orders, int delayMs) {
    const Subject subject = makeSubject(subjectName);
    if (subject.window == nullptr || subject.quantity == nullptr) return 1;
    showAt(subject, QPoint(0, 0));
    subject.window->activateWindow();
    if (!QTest::qWaitForWindowActive(subject.window.get(), kWaitMs)) {
        std::fprintf(stderr, "operation_bench: the window never became active\n");
        return 1;
    }
    subject.quantity->setFocus(Qt::OtherFocusReason);
    settle();
    if (!warmUp(*subject.window)) {
        std::fprintf(stderr, "operation_bench: the warm-up key never reached the window\n");
        return 1;
    }

    BurstWatch watch(*subject.window);
    Typist typist(orderKeys(orders), delayMs);
    const int presses = orders * kPressesPerOrder;
    const CpuUse before = CpuUse::now();
    const bool done = measured_burst(typist, watch, *subject.window, presses);
    const CpuUse cpu = CpuUse::now() - before;
    if (!typist.join() || !done || watch.presses != presses) {
        std::fprintf(stderr, "operation_bench: %d of %d presses reached the window\n",
                     watch.presses, presses);
        return 1;
    }
    std::printf(
        "orders %d keys %d paints %d cpu_ms %.3f kernel_ms %.3f sleeps %ld lag_median_ms %u "
        "lag_max_ms %u\n",
        orders, presses, watch.paints, cpu.seconds * 1000.0, cpu.kernelSeconds * 1000.0, cpu.sleeps,
        quantile(watch.lagsMs, 0.5), quantile(watch.lagsMs, 1.0));
    return 0;
}

}  // namespace orvanne::bench
