#include "motion/wrong_steps.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kestrum {
namespace {

// A walk of 4 px a tick with step 5 written 3 px too far, replayed at a
// velocity pulled towards it: step 5 is out farthest and off its neighbours'
// line, the steps the pull moved out lie on it.
TEST(WrongLookingSteps, TheStepOffItsNeighboursLine) {
  const std::vector<double> positions{0, 4, 8, 12, 16, 23, 24, 28, 32, 36, 40};
  const std::vector<StepInterval> intervals = StepIntervals(positions, {}, Recording::kRounded);
  EXPECT_EQ(WrongLookingSteps(positions, intervals, {4.2f, 0, 1}), (std::vector<std::size_t>{5}));
  EXPECT_EQ(WrongLookingSteps(positions, intervals, {4, 0, 1}), (std::vector<std::size_t>{5}));
}

TEST(WrongLookingSteps, NoneWhenAllAreInsideOrFree) {
  const std::vector<double> positions{0, 4, 8, 12};
  std::vector<StepInterval> intervals = StepIntervals(positions, {}, Recording::kRounded);
  EXPECT_TRUE(WrongLookingSteps(positions, intervals, {4, 0, 1}).empty());
  const float infinity = std::numeric_limits<float>::infinity();
  for (std::size_t k = 1; k < intervals.size(); ++k) intervals[k] = {infinity, -infinity};
  EXPECT_TRUE(WrongLookingSteps(positions, intervals, {9, 0, 1}).empty());
}

}  // namespace
}  // namespace kestrum
