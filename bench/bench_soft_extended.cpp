// The classic fit of 1,250 positions with extended precision in software
// against the x87's, where long double is the x87's, for each move type: what
// a platform without the x87 pays for the same results. The software fit is
// the same source built a second time with KESTRUM_SOFT_EXTENDED (see
// CMakeLists.txt).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "motion/motion_fit.h"
#include "motion/move_type.h"
#include "ratio_reporter.h"

namespace kestrum {

std::optional<MotionFit> SoftFitMotion(const Positions& positions, StoredMoveType move);

namespace {

constexpr int kPositions = 1250;

// A slide that slows over the whole run, a jump, a walk, recorded as
// truncated pixels.
Positions TruncatedPositions(MoveType move) {
  float velocity = 3.7f;
  float accel = 0;
  float friction = 1;
  if (move == MoveType::kFrictioned) {
    velocity = 14.118f;
    friction = 0.998f;
  } else if (move == MoveType::kAccelerated) {
    velocity = -8.84f;
    accel = 0.44f;
  }
  float pos = 0;
  float vel = velocity;
  Positions positions;
  positions.values.push_back(0);
  for (int k = 1; k < kPositions; ++k) {
    vel = (vel + accel) * friction;
    pos += vel;
    positions.values.push_back(std::trunc(pos));
  }
  return positions;
}

using Fit = std::optional<MotionFit> (*)(const Positions&, StoredMoveType);

void BM_ClassicFit(benchmark::State& state, Fit fit) {
  const auto move = static_cast<MoveType>(state.range(0));
  const Positions positions = TruncatedPositions(move);
  for (auto _ : state) benchmark::DoNotOptimize(fit(positions, move));
  state.SetLabel(MoveTypeName(move));
}

void Moves(benchmark::internal::Benchmark* b) {
  for (const MoveType move : {MoveType::kFrictioned, MoveType::kAccelerated, MoveType::kConstant}) {
    b->Arg(static_cast<int>(move));
  }
  b->Unit(benchmark::kMicrosecond);
}

std::optional<MotionFit> HardwareFitMotion(const Positions& positions, StoredMoveType move) {
  return FitMotion(positions, move);
}

BENCHMARK_CAPTURE(BM_ClassicFit, Hardware, HardwareFitMotion)->Apply(Moves);
BENCHMARK_CAPTURE(BM_ClassicFit, Software, SoftFitMotion)->Apply(Moves);

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunBenchmarks(argc, argv, [](const kestrum::RatioReporter& reporter) {
    std::cout << "Software extended precision against the x87, classic fit of "
              << kestrum::kPositions << " positions\n";
    // With repetitions the medians, otherwise the single runs.
    const std::string median = reporter.Has("BM_ClassicFit/Software/0_median") ? "_median" : "";
    for (const kestrum::MoveType move :
         {kestrum::MoveType::kFrictioned, kestrum::MoveType::kAccelerated,
          kestrum::MoveType::kConstant}) {
      const std::string arg = "/" + std::to_string(static_cast<int>(move)) + median;
      reporter.PrintRatio(kestrum::MoveTypeName(move), "BM_ClassicFit/Software" + arg,
                          "BM_ClassicFit/Hardware" + arg);
    }
  });
}
