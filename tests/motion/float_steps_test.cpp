/*
 * Checks the walk along the floats by a signed number of steps, and the numbering of the floats
 * that goes with it. A table of cases drives the walk across powers of two, zero and the ends of
 * the range. The second test ties orders to floats in both directions.
 */
#include "motion/float_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kestrum {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
constexpr float kLargest = std::numeric_limits<float>::max();

struct StepCase {
  float from;
  long long steps;
  float to;
};

class StepFloats : public testing::TestWithParam<StepCase> {};

TEST_P(StepFloats, LandsOnTheNeighbour) {
  const float result = StepFloat(GetParam().from, GetParam().steps);
  EXPECT_EQ(result, GetParam().to);
  // EXPECT_EQ takes 0 and -0 as equal, so the sign is compared apart: one step up from -kSmallest
  // has to give +0.
  EXPECT_EQ(std::signbit(result), std::signbit(GetParam().to));
}

// The spacing halves below a power of two: 1 has its upper neighbour 2^-23 away and its lower one
// 2^-24 away.
INSTANTIATE_TEST_SUITE_P(
    Values, StepFloats,
    testing::Values(StepCase{1, 1, 1 + 0x1p-23f}, StepCase{1, -1, 1 - 0x1p-24f},
                    StepCase{1, 1 << 23, 2}, StepCase{-1, 1, -1 + 0x1p-24f},
                    StepCase{0, 1, kSmallest}, StepCase{0, -1, -kSmallest},
                    StepCase{-0.0f, 1, kSmallest}, StepCase{kSmallest, -2, -kSmallest},
                    StepCase{-kSmallest, 1, 0}, StepCase{kLargest, 1, kInfinity},
                    StepCase{kLargest, 1000, kInfinity}, StepCase{-kLargest, -1000, -kInfinity},
                    StepCase{kInfinity, -1, kLargest}));

// Orders count the floats: neighbours differ by one, both zeros are 0.
TEST(FloatOrder, CountsTheFloats) {
  EXPECT_EQ(FloatOrder(0.0f), 0);
  EXPECT_EQ(FloatOrder(-0.0f), 0);
  EXPECT_EQ(FloatOrder(kSmallest), 1);
  EXPECT_EQ(FloatOrder(-kSmallest), -1);
  EXPECT_EQ(FloatOrder(1 + 0x1p-23f) - FloatOrder(1.0f), 1);
  EXPECT_EQ(FloatOrder(kInfinity), kInfinityOrder);
  EXPECT_EQ(FloatOrder(-kInfinity), -kInfinityOrder);
  for (const float x : {1.0f, -2.5f, kLargest, -kSmallest, 3e-39f}) {
    EXPECT_EQ(FloatOfOrder(FloatOrder(x)), x);
  }
  // Orders past that of infinity are held at infinity, on both sides.
  EXPECT_EQ(FloatOfOrder(kInfinityOrder + 5), kInfinity);
  EXPECT_EQ(FloatOfOrder(-kInfinityOrder - 5), -kInfinity);
}

}  // namespace
}  // namespace kestrum
