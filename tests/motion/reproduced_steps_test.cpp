#include "motion/reproduced_steps.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kestrum {
namespace {

struct StepCase {
  const char* name;
  PositionReading reading;
  std::vector<double> recorded;
  std::vector<float> replay;
  std::vector<bool> reproduced;
};

TEST(ReproducedSteps, WrittenDownAsTheRecording) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<StepCase> cases = {
      {"whole pixels round", PositionReading::kWholePixels, {0, 10, 19, 27, -4},
       {0, 10.49f, 18.5f, 26.4f, -4.4f}, {true, true, true, false, true}},
      {"half a pixel goes away from 0", PositionReading::kWholePixels, {2, -2}, {2.5f, -2.5f},
       {false, false}},
      {"the recorded places", PositionReading::kDecimals, {12.75, 0.5, 3, 1.125},
       {12.7549f, 0.549f, 3.4f, 1.1254f}, {true, true, true, true}},
      {"off at the recorded places", PositionReading::kDecimals, {12.75, 0.5, 3},
       {12.756f, 0.56f, 3.6f}, {false, false, false}},
      {"whole pixels ignore fractions of the replay only", PositionReading::kWholePixels, {3},
       {3.2f}, {true}},
      {"a runaway replay", PositionReading::kWholePixels, {0, 0, 5}, {0, inf, nan},
       {true, false, false}},
      {"a shorter replay", PositionReading::kWholePixels, {0, 1, 2}, {0}, {true, false, false}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReproducedSteps(c.recorded, c.replay, c.reading), c.reproduced);
  }
}

}  // namespace
}  // namespace kestrum
