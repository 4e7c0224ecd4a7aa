/*
 * Searches for the velocity whose replay misses the recorded intervals least, with acceleration
 * and friction held fixed as a slice. Case records a generated motion and offers both the target
 * for the search and MissAt, a plain replay to check the results against. Velocities are stepped
 * through by their order among the floats, so that neighbours are adjacent floats.
 */
#include "motion/velocity_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine_motions.h"
#include "motion/float_steps.h"

namespace kestrum {
namespace {

// The bounds are float orders, not velocities; negating an order gives that of the negated float.
constexpr VelocityRange kAllFloats{-FloatOrder(std::numeric_limits<float>::max()),
                                   FloatOrder(std::numeric_limits<float>::max())};

// A recording and its target, kept together for the spans.
struct Case {
  explicit Case(const EngineMotion& motion, const Writing& writing)
      : recorded(Record(motion, writing)) {
    // Interval 0 is skipped because the replay starts from position 0 itself, so lows[k - 1] and
    // highs[k - 1] belong to step k.
    for (std::size_t k = 1; k < recorded.intervals.size(); ++k) {
      lows.push_back(recorded.intervals[k].low);
      highs.push_back(recorded.intervals[k].high);
    }
  }

  ReplayTarget Target() const { return {static_cast<float>(recorded.positions[0]), lows, highs}; }

  // max(below, above) of a velocity by a plain replay.
  float MissAt(float velocity, const Slice& slice) const {
    // Every lane gets the same values, so reading lane 0 is enough.
    LaneValues values;
    values.velocity.fill(velocity);
    values.accel.fill(slice.accel);
    values.friction.fill(slice.friction);
    const LaneMisses misses = ReplayLanes(Target(), values);
    return std::max(misses.below[0], misses.above[0]);
  }

  Recorded recorded;
  std::vector<float> lows;
  std::vector<float> highs;
};

// No velocity within thousands of floats misses less, whatever the estimate.
TEST(FitVelocities, NoVelocityNearbyMissesLess) {
  const Case walk({MoveType::kConstant, 50, 4.6f, 0, 1, 25}, {Recording::kFloored, 0});
  const Case jump({MoveType::kAccelerated, 0, -9.5f, 0.6f, 1, 30}, {Recording::kRounded, 2});
  for (const auto& [c, slice] : {std::pair{&walk, Slice{}}, std::pair{&jump, Slice{0.6f, 1}}}) {
    // Estimates as far off as 1e6 must not lead the search to a worse velocity.
    for (const float estimate : {-100.0f, 0.0f, 4.6f, -9.5f, 1e6f}) {
      const VelocityFit fit =
          FitVelocities(c->Target(), {&slice, 1}, {&estimate, 1}, kAllFloats)[0];
      EXPECT_EQ(fit.Miss(), c->MissAt(fit.velocity, slice));
      const int64_t order = FloatOrder(fit.velocity);
      // Tries the 3000 adjacent floats on either side; ASSERT stops at the first better one
      // instead of reporting thousands.
      for (int64_t away = -3000; away <= 3000; ++away) {
        ASSERT_GE(c->MissAt(FloatOfOrder(order + away), slice), fit.Miss()) << away;
      }
    }
  }
}

// More slices than lanes share the replays and come out as one at a time.
TEST(FitVelocities, ManySlicesAtOnce) {
  const Case slide({MoveType::kFrictioned, 0, 12, 0, 0.9f, 40}, {Recording::kTruncated, 0});
  std::vector<Slice> slices;
  std::vector<float> estimates;
  // The frictions run from 200 floats below 0.9f to 200 above it, in steps of 40, so each slice is
  // a different problem.
  for (int i = 0; i < 11; ++i) {
    slices.push_back({0, StepFloat(0.9f, 40 * (i - 5))});
    estimates.push_back(12 + 0.001f * static_cast<float>(i));
  }
  const std::vector<VelocityFit> together =
      FitVelocities(slide.Target(), slices, estimates, kAllFloats);
  ASSERT_EQ(together.size(), slices.size());
  for (std::size_t i = 0; i < slices.size(); ++i) {
    const VelocityFit alone =
        FitVelocities(slide.Target(), {&slices[i], 1}, {&estimates[i], 1}, kAllFloats)[0];
    // Equality is exact: sharing a replay with other slices must not change a single bit of the
    // result.
    EXPECT_EQ(together[i].velocity, alone.velocity);
    EXPECT_EQ(together[i].Miss(), alone.Miss());
  }
}

// A motion to the left searched over velocities >= 0 ends at 0.
TEST(FitVelocities, StaysInTheRange) {
  const Case left({MoveType::kConstant, 0, -3, 0, 1, 10}, {Recording::kRounded, 0});
  const Slice slice;
  const float estimate = -3;
  // The lower bound 0 is the order of 0.0f. The estimate of -3 lies outside the range, and any
  // velocity above 0 leads further from the recording.
  const VelocityFit fit =
      FitVelocities(left.Target(), {&slice, 1}, {&estimate, 1}, {0, kAllFloats.highest})[0];
  EXPECT_EQ(fit.velocity, 0.0f);
}

// Far from 0 many velocities give one trajectory; the centre is the middle
// of those missing least.
TEST(CentreVelocity, MiddleOfTheRunMissingLeast) {
  // Near 9000 floats are 2^-10 apart, near 3.5 only 2^-22, so many neighbouring velocities round
  // to the same positions.
  const Case walk({MoveType::kConstant, 9000, 3.5f, 0, 1, 12}, {Recording::kRounded, 0});
  const Slice slice;
  const float estimate = 3.5f;
  const VelocityFit fit = FitVelocities(walk.Target(), {&slice, 1}, {&estimate, 1}, kAllFloats)[0];
  const VelocityFit centre = CentreVelocity(walk.Target(), slice, fit, kAllFloats);
  EXPECT_EQ(centre.Miss(), fit.Miss());
  // Walks outwards from the centre one float at a time, as long as the miss gets no worse, to find
  // both ends of the run.
  int64_t first = FloatOrder(centre.velocity);
  int64_t last = first;
  while (walk.MissAt(FloatOfOrder(first - 1), slice) <= fit.Miss()) --first;
  while (walk.MissAt(FloatOfOrder(last + 1), slice) <= fit.Miss()) ++last;
  EXPECT_GT(last - first, 100);
  // With an even number of velocities the lower middle is expected: orders 10 to 13 give 11.
  EXPECT_EQ(FloatOrder(centre.velocity), first + (last - first) / 2);
}

}  // namespace
}  // namespace kestrum
