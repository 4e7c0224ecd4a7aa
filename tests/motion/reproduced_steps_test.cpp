/*
 * Checks, step by step, whether a replayed position falls in the interval that the recorded value
 * stands for. The interval depends on the way of recording and on the number of decimals written.
 */
#include "motion/reproduced_steps.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kestrum {
namespace {

struct StepCase {
  const char* name;
  Recording recording;
  std::vector<double> recorded;
  // Decimals written for each recorded value; empty means whole pixels.
  std::vector<int> places;
  std::vector<float> replay;
  std::vector<bool> reproduced;
};

TEST(ReproducedSteps, InTheIntervalEachWrittenValueStandsFor) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Rounded 27 starts at 26.5, so 26.4 misses it, while 12.75 with two places reaches to 12.755
  // and takes in 12.7549. Floored -3 holds -2.5 but not -3.5. Steps that the replay lacks count as
  // not reproduced.
  const std::vector<StepCase> cases = {
      {"whole pixels rounded",
       Recording::kRounded,
       {0, 10, 19, 27, -4},
       {},
       {0, 10.49f, 18.5f, 26.4f, -4.4f},
       {true, true, true, false, true}},
      {"half a pixel is inside", Recording::kRounded, {2, -2}, {}, {2.5f, -2.5f}, {true, true}},
      {"the recorded places",
       Recording::kRounded,
       {12.75, 0.5, 3, 1.125},
       {2, 1, 0, 3},
       {12.7549f, 0.549f, 3.4f, 1.1254f},
       {true, true, true, true}},
      {"off at the recorded places",
       Recording::kRounded,
       {12.75, 0.5, 3},
       {2, 1, 0},
       {12.756f, 0.56f, 3.6f},
       {false, false, false}},
      {"truncated toward zero",
       Recording::kTruncated,
       {3, -3, 0, 3},
       {},
       {3.9f, -3.9f, -0.9f, 2.99f},
       {true, true, true, false}},
      {"floored", Recording::kFloored, {-3, -3}, {}, {-2.5f, -3.5f}, {true, false}},
      {"a runaway replay", Recording::kRounded, {0, 0, 5}, {}, {0, inf, nan}, {true, false, false}},
      {"a shorter replay", Recording::kRounded, {0, 1, 2}, {}, {0}, {true, false, false}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReproducedSteps(c.recorded, c.places, c.recording, c.replay), c.reproduced);
  }
}

}  // namespace
}  // namespace kestrum
