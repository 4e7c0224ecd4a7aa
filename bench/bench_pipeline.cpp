// The whole Calculate pipeline, data text to state-controller text, on a
// 2,500-line input, against a plain pass over the same text (memchr for the
// line breaks, strtol for the numbers). Goal: under 1 ms and within 20 x.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <span>
#include <string>

#include "motion/fit_result.h"
#include "ratio_reporter.h"
#include "scan/read_positions.h"

namespace kestrum {
namespace {

constexpr int kLineCount = 2500;

// A slowing throw, as a maker would paste it: CR LF lines from the memo.
const std::string& DataText() {
  static const std::string text = [] {
    std::string out;
    double pos = -300;
    double vel = 40;
    for (int i = 0; i < kLineCount; ++i) {
      out += std::to_string(std::lround(pos)) + "\r\n";
      pos += vel;
      vel *= 0.999;
    }
    return out;
  }();
  return text;
}

struct PipelineResult {
  std::string code;
  int32_t positions;
};

PipelineResult RunPipeline(const std::string& text) {
  const Positions positions = ReadPositions(text, PositionReading::kWholePixels);
  const auto count = static_cast<int32_t>(positions.values.size());
  std::optional<FitResult> result = FitAndDescribe(positions, MoveType::kFrictioned, "X", '.');
  return {result ? std::move(result->code) : std::string(), count};
}

long BaselinePass(const std::string& text) {
  long sum = 0;
  const char* p = text.c_str();
  const char* const end = p + text.size();
  while (p < end) {
    sum += std::strtol(p, nullptr, 10);
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (lf == nullptr) break;
    p = static_cast<const char*>(lf) + 1;
  }
  return sum;
}

void BM_Pipeline(benchmark::State& state) {
  const std::string& text = DataText();
  PipelineResult result;
  for (auto _ : state) {
    result = RunPipeline(text);
    benchmark::DoNotOptimize(result.code.data());
  }
  if (result.code.empty()) state.SkipWithError("not enough data");
  state.counters["positions"] = result.positions;
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_Baseline(benchmark::State& state) {
  const std::string& text = DataText();
  for (auto _ : state) benchmark::DoNotOptimize(BaselinePass(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_Pipeline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunBenchmarks(argc, argv, [](const kestrum::RatioReporter& reporter) {
    if (reporter.Has("BM_Pipeline") && reporter.Has("BM_Baseline")) {
      const double pipeline = reporter.Time("BM_Pipeline");
      std::cout << "pipeline: " << pipeline << " us (goal: under 1000 us), "
                << pipeline / reporter.Time("BM_Baseline") << " x baseline (goal: within 20 x)\n";
    }
  });
}
