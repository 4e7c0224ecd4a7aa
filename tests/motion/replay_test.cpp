/*
 * Fits a move to recorded positions, replays the fitted values in single precision and checks the
 * largest distance between replay and recording. Some tests go through the fit with
 * DeviationOfFit, the others hand velocity, acceleration and friction straight to ReplayDeviation.
 * Comparisons are exact, except for the one fit that can only approximate its data.
 */
#include "motion/replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "motion/motion_fit.h"
#include "support/positions_of.h"

namespace kestrum {
namespace {

using Reals = std::vector<double>;

// The fit is unwrapped with value() unchecked, so pass only positions that the move can be fitted
// to.
float DeviationOfFit(const std::vector<int32_t>& whole, MoveType move) {
  const Positions positions = WholePixels(whole);
  return ReplayDeviation(positions.values, FitMotion(positions, move).value().values);
}

struct ExactCase {
  std::vector<int32_t> positions;
  MoveType move;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExactCase.
void PrintTo(const ExactCase& c, std::ostream* out) {
  *out << MoveTypeName(c.move);
  for (const int32_t p : c.positions) *out << ' ' << p;
}

class ExactFits : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactFits, ReplayWithoutDeviation) {
  EXPECT_EQ(DeviationOfFit(GetParam().positions, GetParam().move), 0.0f);
}

// For 0, 3, 8, 15 velocity 1 and acceleration 2 give steps of 3, 5 and 7. For 0, 8, 12, 14
// velocity 16 and friction 0.5 give 8, 4 and 2.
INSTANTIATE_TEST_SUITE_P(Examples, ExactFits,
                         testing::Values(ExactCase{{0, 3, 8, 15}, MoveType::kAccelerated},
                                         ExactCase{{0, 10, 20, 30}, MoveType::kConstant},
                                         ExactCase{{0, 8, 12, 14}, MoveType::kFrictioned},
                                         ExactCase{{0, 10, 19, 27, 34}, MoveType::kAccelerated},
                                         ExactCase{{3, 10}, MoveType::kConstant}));

// Friction 2.5e16 drives the velocity past the float range on the third step.
TEST(ReplayDeviation, OverflowingReplayIsInfinitelyOff) {
  EXPECT_EQ(DeviationOfFit({0, 0, 5, 10}, MoveType::kFrictioned),
            std::numeric_limits<float>::infinity());
}

TEST(ReplayDeviation, NaNIsInfinitelyOff) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN compares false with every number, so a maximum kept by plain comparisons could lose it.
  EXPECT_EQ(ReplayDeviation(Reals{0, 1, 2}, {1, 0, nan}), std::numeric_limits<float>::infinity());
}

// Velocity 5 lands on 5, 10, 15 against 3, 8, 15.
TEST(ReplayDeviation, ConstantFitOfAcceleratedDataIsOff) {
  // The misses are 2, 2 and 0: the largest counts, not the last or the sum.
  EXPECT_EQ(DeviationOfFit({0, 3, 8, 15}, MoveType::kConstant), 2.0f);
}

TEST(ReplayDeviation, ApproximateFrictionedFitIsSlightlyOff) {
  // Steps of 10, 9, 8 and 7 shrink by a different ratio each time, so no single friction
  // reproduces them.
  const float deviation = DeviationOfFit({0, 10, 19, 27, 34}, MoveType::kFrictioned);
  EXPECT_GT(deviation, 0.0f);
  EXPECT_LT(deviation, 1.0f);
}

// The velocity enters once, before the first step's acceleration and friction.
TEST(ReplayDeviation, AppliesVelocityThenAccelThenFriction) {
  // Each step is (2 + 2) * 0.5 = 2. Friction before acceleration would make the first step 3.
  EXPECT_EQ(ReplayDeviation(Reals{0, 2, 4, 6}, {2, 2, 0.5f}), 0.0f);
}

TEST(ReplayDeviation, NoStepsNoDeviation) {
  EXPECT_EQ(ReplayDeviation(Reals{}, {1, 1, 1}), 0.0f);
  EXPECT_EQ(ReplayDeviation(Reals{7}, {1, 1, 1}), 0.0f);
}

TEST(ReplayDeviation, MeasuresAgainstTheSinglePrecisionPosition) {
  // 16777217 is 16777216 in single precision, where the replay lands.
  EXPECT_EQ(ReplayDeviation(Reals{0, 16777217}, {16777216, 0, 1}), 0.0f);
}

TEST(ReplayDeviation, MeasuresFractions) {
  // The replay lands on 2 and 3.75, each 0.25 too far.
  EXPECT_EQ(ReplayDeviation(Reals{0.5, 1.75, 3.5}, {1.25f, 0.25f, 1}), 0.25f);
}

// Off by 1, 2 and 3 on the three steps.
TEST(ReplayDeviation, UpToABoundStopsWhereTheBoundIsReached) {
  const std::vector<double> positions{0, 0, 0, 0};
  // A bound of 3.5 is never reached, so the full deviation comes back. With 1.5 the replay ends at
  // the second step with 2, so a result at or above the bound is only a lower limit.
  EXPECT_EQ(ReplayDeviationUpTo(positions, 1, 0, 1, 3.5f), 3.0f);
  EXPECT_EQ(ReplayDeviationUpTo(positions, 1, 0, 1, 3.0f), 3.0f);
  EXPECT_EQ(ReplayDeviationUpTo(positions, 1, 0, 1, 1.5f), 2.0f);
}

}  // namespace
}  // namespace kestrum
