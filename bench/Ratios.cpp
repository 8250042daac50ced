/*
 * Collects promises about cases and checks them after one run of Google Benchmark. Constructors of
 * static objects register the cases and fill promises() before main starts. runAndCheckRatios then
 * runs the cases with Results as reporter, which keeps the lowest value under the pair of case
 * name and measure, and divides these values for each promise. The names in a promise must
 * therefore match those that record() builds.
 */
#include "bench/Ratios.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace ovarin::bench {
namespace {

constexpr int kFewItems = 1'000;
constexpr int kManyItems = 100'000;
constexpr double kMostGrowthPerItem = 2.0;
constexpr const char* kTimePerItem = "time per item";

/// The best of these counts: whatever else the machine does can only slow a case down.
constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.1;

struct Promise {
    std::string subject;
    std::string reference;
    double limit;
    std::string measure;
};

// A local static is created on first use, so static objects in other files can add to it whatever
// the order of their initialisation.
std::vector<Promise>& promises()
{
    static std::vector<Promise> all;
    return all;
}

/// Keeps the lowest value of each measure of each case, and prints the median run.
class Results : public benchmark::ConsoleReporter {
public:
    Results() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Single repetitions are recorded but not printed. Of the aggregates the median is
        // printed, and none is recorded, as a mean or deviation would distort the lowest value.
        for (const Run& run : runs) {
            if (run.error_occurred || run.aggregate_name == "median")
                ConsoleReporter::ReportRuns({run});
            if (run.error_occurred)
                failed_ = true;
            else if (run.run_type == Run::RT_Iteration)
                record(run);
        }
    }

    bool failed() const { return failed_; }

    // Empty when either case did not run or did not set the measure.
    std::optional<double> ratio(const Promise& promise) const
    {
        const auto subject = lowest_.find({promise.subject, promise.measure});
        const auto reference = lowest_.find({promise.reference, promise.measure});
        if (subject == lowest_.end() || reference == lowest_.end())
            return std::nullopt;
        return subject->second / reference->second;
    }

private:
    void record(const Run& run)
    {
        const std::string& size = run.run_name.args;
        // Built from function and size alone, such as model/load/1000, because the library's full
        // name also carries the repetitions and the minimum time.
        const std::string name = run.run_name.function_name + (size.empty() ? "" : "/" + size);
        const auto keep = [&](const std::string& measure, double value) {
            // The first value is inserted as it is; later ones only lower it.
            double& lowest = lowest_.try_emplace({name, measure}, value).first->second;
            lowest = std::min(lowest, value);
        };

        // The accumulated time covers all iterations of the repetition.
        const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        keep(kTime, seconds);
        if (!size.empty())
            keep(kTimePerItem, seconds / std::stod(size));
        for (const auto& [counter, value] : run.counters)
            keep(counter, value);
    }

    std::map<std::pair<std::string, std::string>, double> lowest_;
    bool failed_ = false;
};

std::string caseName(const std::string& name, int items)
{
    return name + "/" + std::to_string(items);
}

} // namespace

RatioLimit::RatioLimit(std::string subject, std::string reference, double limit, std::string measure)
{
    promises().push_back({std::move(subject), std::move(reference), limit, std::move(measure)});
}

SizedCase::SizedCase(const std::string& name, const std::function<void(benchmark::State&)>& body)
{
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->RangeMultiplier(10)
        ->Range(kFewItems, kManyItems)
        ->Repetitions(kRepetitions)
        ->MinTime(kSecondsPerRepetition)
        ->Unit(benchmark::kMillisecond);
}

LinearCase::LinearCase(const std::string& name, const std::function<void(benchmark::State&)>& body)
    : SizedCase(name, body)
{
    // If 1,000 items take 2 ms, an item takes 2 µs; 100,000 items may then take 4 µs each, 400 ms
    // in all.
    promises().push_back({caseName(name, kManyItems), caseName(name, kFewItems), kMostGrowthPerItem, kTimePerItem});
}

bool runAndCheckRatios()
{
    Results results;
    const bool ranAny = benchmark::RunSpecifiedBenchmarks(&results) > 0;
    const bool filtered = !benchmark::GetBenchmarkFilter().empty();

    // A run that matches no case fails, as does one in which a case reported an error.
    bool allKept = ranAny && !results.failed();
    std::printf("\n%-7s %6s %6s\n", "", "ratio", "limit");
    for (const Promise& promise : promises()) {
        const std::optional<double> ratio = results.ratio(promise);
        // Without a filter a missing ratio goes on to be printed as nan and counts as missed,
        // which exposes a misspelt case name.
        if (!ratio && filtered)
            continue;

        const bool kept = ratio && *ratio <= promise.limit;
        std::printf("%-7s %6.2f %6.2f  %s: %s to %s\n", kept ? "ok" : "MISSED", ratio.value_or(NAN), promise.limit,
                    promise.measure.c_str(), promise.subject.c_str(), promise.reference.c_str());
        allKept = allKept && kept;
    }
    return allKept;
}

} // namespace ovarin::bench
