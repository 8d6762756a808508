#pragma once
// The console output of Google Benchmark, keeping each run's time per iteration, so that a
// benchmark's main can print ratios against the plain reference measured in the same process.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace velmora::bench {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // The time per iteration of the benchmark that bears `name`, 0 when it did not run.
  double time(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? 0 : it->second;
  }
  // How many times as long `slow` took as `fast`, 0 when either did not run.
  double ratio(const std::string& slow, const std::string& fast) const {
    const double s = time(slow);
    const double f = time(fast);
    return s > 0 && f > 0 ? s / f : 0;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace velmora::bench
