// The numbers of a period of a Leq history of 10^6 levels, against one plain pass over the
// same levels (each row's kind and level read once and summed), measured in the same run:
// (a) the numbers of the whole report, (b) the numbers again after a change of its excluded
// periods (ten of them, moved at every round), each within 2 x the plain pass. For
// reference: preparing the report's class index once (on loading), and the hours and Lden
// of the whole report. Every time is the best of several runs.
//
// An optional argument sets the number of levels (default 10^6), for a quick run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/day_evening_night.h"
#include "analysis/hourly_numbers.h"
#include "analysis/period_numbers.h"
#include "bench_sessions.h"
#include "bench_timing.h"
#include "data/dump_frame.h"

namespace {

using namespace sonara4;

// Ten excluded periods spread over the report, each a thousandth of it, shifted by round.
std::vector<TimePeriod> Exclusions(TimePeriod whole, int round)
{
    std::vector<TimePeriod> periods;
    const double length = whole.Length();
    for (int k = 0; k < 10; ++k) {
        const double from = whole.from + length * (k + 0.01 * (round % 50)) / 10.0;
        periods.push_back({from, from + length / 1000.0});
    }
    return periods;
}

}  // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sonara4-bench-period-numbers";
    fs::create_directories(dir);
    const int levels = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1'000'000;
    const std::string path = (dir / "history.sal").string();
    bench::WriteHistorySession(path, levels, 4);
    Report report;
    if (!LoadReport(path, 1, kHistoryTable, ParseContext{Revision::New, "SL4420"}, report)) {
        std::fprintf(stderr, "the history could not be read\n");
        return 1;
    }
    const HistoryLevels& history = report.history;

    const double plain = bench::BestSeconds(7, [&] {
        double sum = 0.0;
        for (std::size_t row = 0; row < history.size(); ++row)
            if (history.IsLevel(row)) sum += history.LevelAt(row);
        benchmark::DoNotOptimize(sum);
    });

    const double prepare = bench::BestSeconds(5, [&] {
        PeriodCalculator fresh(history);
        benchmark::DoNotOptimize(fresh.Index().Codes().data());
    });
    PeriodCalculator calculator(history);
    const TimePeriod whole = calculator.Index().Whole();
    PeriodNumbers numbers;
    const double period = bench::BestSeconds(7, [&] {
        numbers = calculator.Numbers(whole, {});
        benchmark::DoNotOptimize(numbers.leq);
    });
    int round = 0;
    PeriodNumbers excluded;
    const double change = bench::BestSeconds(7, [&] {
        excluded = calculator.Numbers(whole, Exclusions(whole, ++round));
        benchmark::DoNotOptimize(excluded.leq);
    });
    std::size_t hourCount = 0;
    const double hoursAndLden = bench::BestSeconds(3, [&] {
        hourCount = HourlyNumbers(calculator, whole, {}).size();
        const LdenNumbers lden = LdenOfPeriod(calculator, whole, {});
        benchmark::DoNotOptimize(lden.lden);
    });

    std::printf("%zu levels (%zu counted, %zu excluded after a change); plain pass %.2f ms\n", history.LevelCount(),
                numbers.levels, excluded.excludedLevels, plain * 1e3);
    std::printf("numbers of the whole report: %.2f ms; after an exclusion change: %.2f ms\n", period * 1e3,
                change * 1e3);
    bench::PrintRatio("numbers of a period / plain pass", period / plain, 2.0);
    bench::PrintRatio("exclusion change / plain pass", change / plain, 2.0);
    std::printf("preparing the class index once, on loading: %.2f ms (%.2f x the plain pass, reference)\n",
                prepare * 1e3, prepare / plain);
    std::printf("the %zu hours and Lden of the whole report: %.2f ms (%.2f x the plain pass, reference)\n", hourCount,
                hoursAndLden * 1e3, hoursAndLden / plain);
    fs::remove_all(dir);
    return 0;
}
