// SPDX-License-Identifier: MIT
// Start-up time and memory of the billing window against its floor: the same controls as stock
// widgets in the same places, at the layout scale the billing window chose (read from its width
// at its first start), and a window of the same size with one caption. The programs are started
// in turn on a private Xvfb server, the order rotating every round; each start is timed from
// just before exec to the MapNotify of its top-level window, and its resident memory is read at
// that moment. Prints the medians, their quartiles and the ratios program / peer; the targets
// are against the stock widgets, which the program must not cost more than.
//
// Usage: startup_bench [RUNS [PROGRAM]]
//        RUNS: starts of each program, 25 unless given, at least 20; PROGRAM: another build of
//        the billing program to start in place of this one's, to compare two builds.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "child_process.h"
#include "window/layout/layout.h"
#include "x_display.h"

namespace orvanne::bench {
namespace {

constexpr int kDefaultRuns = 25;
constexpr int kMinimumRuns = 20;
constexpr std::chrono::seconds kMapTimeout{30};
constexpr double kTimeTarget = 1.00;
constexpr double kMemoryTarget = 1.01;

struct Subject {
    const char* label;
    const char* path;
    const char* title;
    std::vector<double> milliseconds = {};
    std::vector<double> residentKiB = {};
};

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

double median(const std::vector<double>& values) { return quantile(values, 0.5); }

// The layout scale of a billing window that wide: its width is the client width in twips at 15
// to the pixel times the scale, which moves in steps of 1/100, each several pixels wide.
double layoutScaleOfWidth(int width) {
    constexpr double kTwipsPerPixel = 15.0;
    return std::round(width / (window::kClientWidth / kTwipsPerPixel) * 100.0) / 100.0;
}

// One start: exec, wait for the map, read the memory, stop the program.
void startOnce(Subject& subject, MapWatcher& watcher) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    ChildProcess child(subject.path);
    if (!watcher.waitForMap(subject.title, kMapTimeout, [&] { return child.running(); })) {
        throw std::runtime_error(std::string(subject.path) + " showed no window titled \"" +
                                 subject.title + "\" (" + child.endDescription() + ")");
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    const std::optional<long> resident = child.residentKiB();
    if (!resident) throw std::runtime_error(std::string(subject.path) + " ended at its map");
    subject.milliseconds.push_back(elapsed.count());
    subject.residentKiB.push_back(static_cast<double>(*resident));
}

void printRatio(const char* what, double ratio, const double* target) {
    std::printf("  %-8s %.3f", what, ratio);
    if (target != nullptr)
        std::printf("  (target %.2f: %s)", *target, ratio <= *target ? "met" : "missed");
    std::printf("\n");
}

void printResults(const std::vector<Subject>& subjects) {
    std::printf("%-14s %7s %26s %26s\n", "", "starts", "ms to map: median (IQR)",
                "VmRSS KiB: median (IQR)");
    for (const Subject& s : subjects) {
        std::printf("%-14s %7zu %9.1f (%6.1f-%6.1f) %10.0f (%6.0f-%6.0f)\n", s.label,
                    s.milliseconds.size(), median(s.milliseconds), quantile(s.milliseconds, 0.25),
                    quantile(s.milliseconds, 0.75), median(s.residentKiB),
                    quantile(s.residentKiB, 0.25), quantile(s.residentKiB, 0.75));
    }
    const Subject& program = subjects.front();
    for (std::size_t i = 1; i < subjects.size(); ++i) {
        const Subject& peer = subjects[i];
        const bool targeted = i == 1;
        std::printf("%s / %s\n", program.label, peer.label);
        printRatio("time", median(program.milliseconds) / median(peer.milliseconds),
                   targeted ? &kTimeTarget : nullptr);
        printRatio("memory", median(program.residentKiB) / median(peer.residentKiB),
                   targeted ? &kMemoryTarget : nullptr);
    }
}

int run(int runs, const char* program) {
    const PrivateXServer server;
    setenv("DISPLAY", server.displayName().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    MapWatcher watcher(server.displayName());

    std::vector<Subject> subjects{
        {"orvanne", program, "Orvanne"},
        {"stock widgets", STOCK_WINDOW_PROGRAM, "Stock Widgets"},
        {"one caption", CAPTION_WINDOW_PROGRAM, "One Caption"},
    };
    // One start of each first warms the page cache and the font cache alike; not counted. The
    // billing window's tells the stock widgets their scale.
    startOnce(subjects.front(), watcher);
    const std::string scale = std::to_string(layoutScaleOfWidth(watcher.mappedWidth()));
    setenv("ORVANNE_BENCH_LAYOUT_SCALE", scale.c_str(), 1);
    std::printf("layout scale %s\n", scale.c_str());
    for (std::size_t i = 1; i < subjects.size(); ++i) startOnce(subjects[i], watcher);
    for (Subject& s : subjects) {
        s.milliseconds.clear();
        s.residentKiB.clear();
    }

    // Rotate the order every round, so that no program always follows the same other one.
    for (int round = 0; round < runs; ++round) {
        for (std::size_t k = 0; k < subjects.size(); ++k) {
            startOnce(subjects[(static_cast<std::size_t>(round) + k) % subjects.size()], watcher);
        }
    }
    printResults(subjects);
    return 0;
}

}  // namespace
}  // namespace orvanne::bench

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(orvanne::bench::kMinimumRuns, std::atoi(argv[1]))
                              : orvanne::bench::kDefaultRuns;
    try {
        return orvanne::bench::run(runs, argc > 2 ? argv[2] : ORVANNE_PROGRAM);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
