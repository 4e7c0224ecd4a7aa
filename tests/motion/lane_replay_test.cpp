/*
 * Compares the replay of several lanes at once with the scalar replay of the same values, then
 * checks lost positions and an empty target. The comparison is exact, so the lanes have to round
 * as the scalar replay does at each step.
 */
#include "motion/lane_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "motion/replay.h"

namespace kestrum {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Each lane against the scalar replay: the largest low - position and
// position - high over the steps.
TEST(ReplayLanes, EachLaneIsTheEngineReplay) {
  const std::vector<float> lows{9.5f, 17, -kInfinity, 30, 33};
  // The infinite pair leaves the third step unbounded, so it must not count in either maximum.
  const std::vector<float> highs{10.5f, 18, kInfinity, 31, 34};
  const ReplayTarget target{2, lows, highs};
  LaneValues values;
  for (int lane = 0; lane < kLanes; ++lane) {
    values.velocity[lane] = 7.25f + 0.5f * static_cast<float>(lane);
    values.accel[lane] = lane % 2 == 0 ? 0 : -0.75f;
    values.friction[lane] = lane < 4 ? 1 : 0.9f;
  }
  const LaneMisses misses = ReplayLanes(target, values);
  for (int lane = 0; lane < kLanes; ++lane) {
    const std::vector<float> replay = ReplayPositions(
        2, {values.velocity[lane], values.accel[lane], values.friction[lane]}, lows.size());
    float below = -kInfinity;
    float above = -kInfinity;
    for (std::size_t k = 0; k < lows.size(); ++k) {
      if (std::isinf(lows[k])) continue;
      // Element 0 of the replay is not compared: the bounds at k belong to the position at k + 1.
      below = std::max(below, lows[k] - replay[k + 1]);
      above = std::max(above, replay[k + 1] - highs[k]);
    }
    EXPECT_EQ(misses.below[lane], below) << lane;
    EXPECT_EQ(misses.above[lane], above) << lane;
  }
}

TEST(ReplayLanes, LostPositionsMissEverything) {
  const std::vector<float> lows{0, 0};
  const std::vector<float> highs{1, 1};
  LaneValues values;
  values.velocity.fill(kInfinity);
  // That product is NaN, for which comparisons are false, yet it has to count as an infinite miss
  // on both sides.
  values.friction.fill(0);  // infinity times 0
  const LaneMisses lost = ReplayLanes({0, lows, highs}, values);
  EXPECT_EQ(lost.below[3], kInfinity);
  EXPECT_EQ(lost.above[3], kInfinity);
  // Without steps the maximum is taken over nothing and stays at -infinity.
  const LaneMisses none = ReplayLanes({0, {}, {}}, values);
  EXPECT_EQ(none.below[0], -kInfinity);
}

}  // namespace
}  // namespace kestrum
