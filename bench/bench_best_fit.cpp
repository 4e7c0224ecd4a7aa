// Best fit of each move type as the command line runs it (the classic fit,
// the intervals of the written positions, the best fit and its texts); on 60 and
// on 1,250 positions recorded as truncated pixels and as rounded two-decimal
// texts from the engine's single-precision arithmetic; and the automatic
// choice of the move over all three best fits of 1,250 positions. The whole
// process must stay within 1.5x `cat` for 60 positions and 3x for 1,250, so
// the fit itself within about 0.3 ms and 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine_motions.h"
#include "motion/fit_result.h"
#include "motion/move_type.h"
#include "ratio_reporter.h"

namespace kestrum {
namespace {

// A slide that slows over the whole run, a jump (or over 1,250 positions a
// slow rise that turns and falls), a walk.
EngineMotion MotionOf(MoveType move, int count) {
  if (move == MoveType::kFrictioned)
    return {MoveType::kFrictioned, 0, 14.118f, 0, 0.998f, count - 1};
  if (move == MoveType::kAccelerated) {
    return {MoveType::kAccelerated, 300, -8.84f, count > 100 ? 0.0137f : 0.44f, 1, count - 1};
  }
  return {MoveType::kConstant, 0, 3.7f, 0, 1, count - 1};
}

// 0: truncated pixels, 2: rounded to two decimals.
Writing WritingOf(int places) {
  return places == 0 ? Writing{Recording::kTruncated, 0} : Writing{Recording::kRounded, 2};
}

// The positions as the command line reads the written texts.
Positions ReadAs(const std::vector<double>& recorded, const Writing& writing) {
  Positions positions;
  positions.reading =
      writing.places == 0 ? PositionReading::kWholePixels : PositionReading::kDecimals;
  positions.values = recorded;
  if (writing.places > 0) positions.places.assign(recorded.size(), writing.places);
  return positions;
}

FitOptions BestFitOptions(const Writing& writing) {
  return {.method = FitMethod::kBest, .recorded = writing.recording};
}

void BM_BestFit(benchmark::State& state) {
  const auto move = static_cast<MoveType>(state.range(0));
  const Writing writing = WritingOf(static_cast<int>(state.range(2)));
  const Positions positions =
      ReadAs(RecordedPositions(MotionOf(move, static_cast<int>(state.range(1))), writing), writing);
  std::optional<FitResult> best;
  for (auto _ : state) {
    best = FitAndDescribe(positions, move, "X", '.', BestFitOptions(writing));
    benchmark::DoNotOptimize(best);
  }
  state.SetLabel(MoveTypeName(move) + ", " + WritingName(writing));
  state.counters["outside"] = static_cast<double>(best->steps - best->steps_reproduced);
}

BENCHMARK(BM_BestFit)
    ->ArgsProduct({{static_cast<int>(MoveType::kConstant), static_cast<int>(MoveType::kAccelerated),
                    static_cast<int>(MoveType::kFrictioned)},
                   {60, 1250},
                   {0, 2}})
    ->Unit(benchmark::kMicrosecond);

// All three best fits of a slide and the choice between them.
void BM_AutoMove(benchmark::State& state) {
  const Writing writing = WritingOf(static_cast<int>(state.range(0)));
  const Positions positions =
      ReadAs(RecordedPositions(MotionOf(MoveType::kFrictioned, 1250), writing), writing);
  std::optional<FitResult> chosen;
  for (auto _ : state) {
    chosen = FitAndDescribeClosestMove(positions, "X", '.', BestFitOptions(writing));
    benchmark::DoNotOptimize(chosen);
  }
  state.SetLabel(WritingName(writing) + ", chose " + MoveTypeName(chosen->move));
}

BENCHMARK(BM_AutoMove)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunBenchmarks(argc, argv, [](const kestrum::RatioReporter& reporter) {
    for (const int places : {0, 2}) {
      for (const kestrum::MoveType move :
           {kestrum::MoveType::kConstant, kestrum::MoveType::kAccelerated,
            kestrum::MoveType::kFrictioned}) {
        for (const auto& [count, goal] : {std::pair{60, 300}, std::pair{1250, 1000}}) {
          const std::string name = "BM_BestFit/" + std::to_string(static_cast<int>(move)) + "/" +
                                   std::to_string(count) + "/" + std::to_string(places);
          if (!reporter.Has(name)) continue;
          std::cout << kestrum::MoveTypeName(move) << ", " << count << " positions, "
                    << kestrum::WritingName(kestrum::WritingOf(places)) << ": "
                    << reporter.Time(name) << " us (goal: under " << goal << " us)\n";
        }
      }
      const std::string name = "BM_AutoMove/" + std::to_string(places);
      if (!reporter.Has(name)) continue;
      std::cout << "automatic move, 1250 positions, "
                << kestrum::WritingName(kestrum::WritingOf(places)) << ": " << reporter.Time(name)
                << " us (goal: under 1500 us)\n";
    }
  });
}
