// Speed is promised as ratios between cases of one run, so that a promise holds on any machine.
//
// A case is a function for Google Benchmark. Static objects of the classes below register it and its promises:
//
//     const LinearCase loading("model/load", load);
//     const RatioLimit overhead("import/100000", "floor/100000", 3.0);
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace ovarin::bench {

/// The measure that every case has: the processor time of one iteration.
inline constexpr const char* kTime = "time";

/// Promises that a measure of the case `subject` is at most `limit` times that of the case `reference`. Any measure
/// but `kTime` is the name of a counter that both cases set.
struct RatioLimit {
    RatioLimit(std::string subject, std::string reference, double limit, std::string measure = kTime);
};

/// Registers NAME/1000, NAME/10000 and NAME/100000, which find their number of items in `state.range(0)`.
struct SizedCase {
    SizedCase(const std::string& name, const std::function<void(benchmark::State&)>& body);
};

/// Also promises that an item takes at most twice as long among 100,000 as among 1,000.
struct LinearCase : SizedCase {
    LinearCase(const std::string& name, const std::function<void(benchmark::State&)>& body);
};

/// Runs the cases and prints the ratios. False when a promise is missed or could not be measured; one whose cases
/// `--benchmark_filter` leaves out does not count.
bool runAndCheckRatios();

} // namespace ovarin::bench
