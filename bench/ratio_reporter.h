#pragma once
// The benchmarks' report: Google Benchmark's table, then the ratio of each
// measured benchmark to its reference with the same arguments, from the CPU
// times of the one run (the medians where repetitions were asked for), so a
// target reads as a ratio measured side by side on the same busy machine.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kovrin {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Each pair: a measured benchmark's name and its reference's, both
    // without arguments ("BM_Eliminate", "BM_BareKernel").
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // Colours only on a terminal, so that a redirected table stays plain text.
    // Wall: the benchmarks whose work runs on other threads too, compared by
    // the time on the clock rather than this thread's CPU time.
    explicit RatioReporter(Pairs pairs, std::set<std::string> wall = {})
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), FPairs(std::move(pairs)),
          FWall(std::move(wall)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // By function and arguments: a fixed iteration count is no part of
            // what a pair compares.
            const std::string name = run.run_name.args.empty()
                                         ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !FMedians.count(name))) {
                const double time = FWall.count(run.run_name.function_name) ? run.GetAdjustedRealTime()
                                                                            : run.GetAdjustedCPUTime();
                FNanoseconds[name] = time / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            }
            if (median) {
                FMedians[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [measured, reference] : FPairs) {
            const std::string prefix = measured + "/";
            for (const auto& [name, time] : FNanoseconds) {
                // A benchmark without arguments pairs with its reference by name alone.
                const bool plain = name == measured;
                if (!plain && name.rfind(prefix, 0) != 0) {
                    continue;
                }
                const std::string other = plain ? reference : reference + "/" + name.substr(prefix.size());
                const auto found = FNanoseconds.find(other);
                if (found != FNanoseconds.end() && found->second > 0) {
                    std::printf("%s : %s = %.2f\n", name.c_str(), other.c_str(), time / found->second);
                }
            }
        }
    }

private:
    Pairs FPairs;
    std::set<std::string> FWall;
    std::map<std::string, double> FNanoseconds;
    std::map<std::string, bool> FMedians;
};

// A benchmark program's main: runs what the command line asks for and
// reports it with the ratios of pairs.
inline int RunWithRatios(int argc, char** argv, RatioReporter::Pairs pairs, std::set<std::string> wall = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter(std::move(pairs), std::move(wall));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace kovrin
