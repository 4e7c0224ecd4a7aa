// Best fit of each move type, started from the classic fit as the command line
// does, on 60 and on 1,250 positions recorded as truncated pixels from the
// engine's single-precision arithmetic. Goals: under 1 ms and under 20 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "motion/best_fit.h"
#include "motion/motion_fit.h"
#include "motion/move_type.h"
#include "ratio_reporter.h"

namespace kestrum {
namespace {

struct Motion {
  float velocity;
  float accel;
  float friction;
};

// A slide that slows over the whole run, a jump, a walk.
Motion MotionOf(MoveType move) {
  if (move == MoveType::kFrictioned) return {14.118f, 0, 0.998f};
  if (move == MoveType::kAccelerated) return {-8.84f, 0.44f, 1};
  return {3.7f, 0, 1};
}

std::vector<int32_t> TruncatedPositions(MoveType move, int count) {
  const Motion motion = MotionOf(move);
  float pos = 0;
  float vel = 0;
  std::vector<int32_t> positions{0};
  for (int k = 1; k < count; ++k) {
    if (k == 1) vel += motion.velocity;
    vel += motion.accel;
    vel *= motion.friction;
    pos += vel;
    positions.push_back(static_cast<int32_t>(std::trunc(pos)));
  }
  return positions;
}

void BM_BestFit(benchmark::State& state) {
  const auto move = static_cast<MoveType>(state.range(0));
  const std::vector<int32_t> whole = TruncatedPositions(move, static_cast<int>(state.range(1)));
  const Positions positions{PositionReading::kWholePixels, {whole.begin(), whole.end()}, false};
  BestFitResult best;
  for (auto _ : state) {
    const std::optional<MotionFit> classic = FitMotion(positions, move);
    best = BestFit(positions.values, move, classic->values);
    benchmark::DoNotOptimize(best);
  }
  state.SetLabel(MoveTypeName(move));
  state.counters["deviation"] = best.deviation;
}

BENCHMARK(BM_BestFit)
    ->ArgsProduct({{static_cast<int>(MoveType::kConstant), static_cast<int>(MoveType::kAccelerated),
                    static_cast<int>(MoveType::kFrictioned)},
                   {60, 1250}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunBenchmarks(argc, argv, [](const kestrum::RatioReporter& reporter) {
    for (const kestrum::MoveType move :
         {kestrum::MoveType::kConstant, kestrum::MoveType::kAccelerated,
          kestrum::MoveType::kFrictioned}) {
      for (const auto& [count, goal] : {std::pair{60, 1000}, std::pair{1250, 20000}}) {
        const std::string name =
            "BM_BestFit/" + std::to_string(static_cast<int>(move)) + "/" + std::to_string(count);
        if (!reporter.Has(name)) continue;
        std::cout << kestrum::MoveTypeName(move) << ", " << count
                  << " positions: " << reporter.Time(name) << " us (goal: under " << goal
                  << " us)\n";
      }
    }
  });
}
