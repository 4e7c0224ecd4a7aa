#include "motion/best_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <vector>

#include "engine_motions.h"
#include "motion/motion_fit.h"
#include "motion/replay.h"

namespace kestrum {
namespace {

double TrueDeviation(const std::vector<double>& positions, const EngineMotion& motion) {
  return ReplayDeviation(positions, motion.velocity, motion.accel, motion.friction);
}

// The classic fit of whole-number positions; the neutral values otherwise.
FitStart ClassicStart(const std::vector<double>& positions, TMoveType move) {
  std::vector<int32_t> whole;
  for (const double p : positions) {
    if (p != std::trunc(p)) return {};
    whole.push_back(static_cast<int32_t>(p));
  }
  const std::optional<TMotionFit> fit = FitMotion(whole, move);
  if (!fit) return {};
  return {fit->Velocity, fit->Accel, fit->Friction};
}

TEST(BestFit, LandsAsCloseAsTheMakingValuesOnMostEngineMotions) {
  constexpr int kMotions = 400;
  for (const Recording recording :
       {Recording::kTruncated, Recording::kRounded, Recording::kDecimals}) {
    MotionGenerator generator(20261224);
    int as_close = 0;
    for (int i = 0; i < kMotions; ++i) {
      const EngineMotion motion = generator.Next();
      const std::vector<double> positions = RecordedPositions(motion, recording);
      const BestFitResult best = BestFit(positions, motion.move, ClassicStart(positions, motion.move));
      if (best.deviation <= TrueDeviation(positions, motion)) ++as_close;
    }
    const double share = static_cast<double>(as_close) / kMotions;
    std::cout << RecordingName(recording) << ": " << share * 100 << "% as close as the making values\n";
    EXPECT_GE(share, 0.95) << RecordingName(recording);
  }
}

}  // namespace
}  // namespace kestrum
