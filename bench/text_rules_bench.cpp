// SPDX-License-Identifier: MIT
// The currency text against strfmon, the number text against snprintf("%'.2f"), and the numeric
// test plus reading against strtod, on the same inputs in the same run. After the runs it prints
// each ratio (C library time / ours): above 1 means ours is faster.
#include <benchmark/benchmark.h>
#include <locale.h>
#include <monetary.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/amount_text.h"
#include "core/quantity_text.h"
#include "core/region.h"

namespace {

using orvanne::core::Currency;
using orvanne::core::Region;

constexpr const char* kLocale = "en_US.UTF-8";

const std::vector<Currency>& amounts() {
    static const std::vector<Currency> values = [] {
        std::vector<Currency> v;
        std::int64_t count = 1;
        for (int i = 0; i < 64; ++i) {
            v.push_back(Currency::fromTenThousandths(i % 2 ? -count : count));
            count = count * 7 + 12'345 * (i + 1);
            if (count > 1'000'000'000'000'000) count %= 1'000'000'000;
        }
        return v;
    }();
    return values;
}

const std::vector<std::string>& quantityTexts() {
    static const std::vector<std::string> texts = {
        "3", "  12 ", "2.5", "-1", "1,000", "1e2", "abc", "3 cups", "32767", "0.4", "", "-32768"};
    return texts;
}

// Selects the benchmark locale for the process, as the program does for the user's.
const Region& region() {
    static const Region r = [] {
        setlocale(LC_ALL, kLocale);
        return Region::fromLocale(kLocale);
    }();
    return r;
}

void BM_CurrencyText(benchmark::State& state) {
    const Region& r = region();
    for (auto _ : state)
        for (Currency a : amounts()) benchmark::DoNotOptimize(orvanne::core::currencyText(a, r));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts().size()));
}

void BM_Strfmon(benchmark::State& state) {
    region();
    char buffer[128];
    for (auto _ : state)
        for (Currency a : amounts()) {
            benchmark::DoNotOptimize(strfmon(buffer, sizeof buffer, "%n", a.toDouble()));
            benchmark::DoNotOptimize(std::string(buffer));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts().size()));
}

void BM_NumberText(benchmark::State& state) {
    const Region& r = region();
    for (auto _ : state)
        for (Currency a : amounts()) benchmark::DoNotOptimize(orvanne::core::numberText(a, r));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts().size()));
}

void BM_SnprintfGrouped(benchmark::State& state) {
    region();
    char buffer[128];
    for (auto _ : state)
        for (Currency a : amounts()) {
// The ' flag (group by the locale) is POSIX, not ISO C, which -Wpedantic checks against.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%'.2f", a.toDouble()));
#pragma GCC diagnostic pop
            benchmark::DoNotOptimize(std::string(buffer));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts().size()));
}

void BM_QuantityReading(benchmark::State& state) {
    const Region& r = region();
    for (auto _ : state)
        for (const std::string& text : quantityTexts())
            benchmark::DoNotOptimize(orvanne::core::readNumber(text, r));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(quantityTexts().size()));
}

void BM_Strtod(benchmark::State& state) {
    region();
    for (auto _ : state)
        for (const std::string& text : quantityTexts()) {
            char* end = nullptr;
            benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
            benchmark::DoNotOptimize(end);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(quantityTexts().size()));
}

BENCHMARK(BM_CurrencyText)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Strfmon)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NumberText)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SnprintfGrouped)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_QuantityReading)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Strtod)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the median CPU time of each benchmark for the ratios printed at the end.
class MedianCollector final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char* label, const char* ours, const char* theirs) const {
        const auto a = medians_.find(ours);
        const auto b = medians_.find(theirs);
        if (a == medians_.end() || b == medians_.end() || a->second <= 0) return;
        std::printf("%-40s %5.2f x  (%s / %s, medians)\n", label, b->second / a->second, theirs,
                    ours);
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nSpeed of ours relative to the C library (higher is faster):\n");
    reporter.printRatio("currency text vs strfmon", "BM_CurrencyText", "BM_Strfmon");
    reporter.printRatio("number text vs snprintf %'.2f", "BM_NumberText", "BM_SnprintfGrouped");
    reporter.printRatio("quantity reading vs strtod", "BM_QuantityReading", "BM_Strtod");
    benchmark::Shutdown();
    return 0;
}
