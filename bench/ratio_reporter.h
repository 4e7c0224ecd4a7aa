// A console reporter that keeps each benchmark's time, so that a program can
// print ratios between them after the run.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace kestrum {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) Times[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  bool Has(const std::string& name) const { return Times.count(name) != 0; }
  double Time(const std::string& name) const { return Times.at(name); }
  // "what: R x plain", when both ran.
  void PrintRatio(const std::string& what, const std::string& name,
                  const std::string& plain) const {
    if (!Has(name) || !Has(plain) || Time(plain) <= 0) return;
    std::cout << what << ": " << Time(name) / Time(plain) << " x " << plain << "\n";
  }

 private:
  std::map<std::string, double> Times;
};

// Runs the benchmarks named on the command line, then prints the summary
// worked out from their times.
inline int RunBenchmarks(int argc, char** argv,
                         const std::function<void(const RatioReporter&)>& summary) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace kestrum
