#include "motion/fit_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/positions_of.h"

namespace kestrum {
namespace {

void ExpectTicks(const std::vector<double>& ticks, const std::vector<double>& expected) {
  ASSERT_EQ(ticks.size(), expected.size());
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 1e-12) << i;
}

struct AxisCase {
  const char* name;
  std::vector<double> recorded;
  double low;
  double high;
  std::vector<double> step_ticks;
  std::vector<double> position_ticks;
};

// Steps from 0 to the last, whole ticks; positions with a margin of a
// twentieth, or of 1 for a motion that never moves; ticks 1, 2 or 5 times a
// power of ten apart, about six to an axis.
TEST(LaidOutPlot, AxesAndTicks) {
  std::vector<double> long_motion(1250);
  for (std::size_t k = 0; k < long_motion.size(); ++k) long_motion[k] = static_cast<double>(k);
  const std::vector<AxisCase> cases = {
      {"short motion", {0, 10, 20}, -1, 21, {0, 1, 2}, {0, 5, 10, 15, 20}},
      {"long motion", long_motion, -62.45, 1311.45, {0, 500, 1000}, {0, 500, 1000}},
      {"falling", {4, -37}, -39.05, 6.05, {0, 1}, {-30, -20, -10, 0}},
      {"fractions", {0.25, 0.75}, 0.225, 0.775, {0, 1}, {0.3, 0.4, 0.5, 0.6, 0.7}},
      {"no motion", {7, 7, 7}, 6, 8, {0, 1, 2}, {6, 6.5, 7, 7.5, 8}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FitPlot plot = LaidOutPlot("t", c.recorded, {});
    EXPECT_EQ(plot.steps.low, 0);
    EXPECT_EQ(plot.steps.high, std::max<double>(c.recorded.size() - 1, 1));
    EXPECT_NEAR(plot.positions.low, c.low, 1e-9);
    EXPECT_NEAR(plot.positions.high, c.high, 1e-9);
    ExpectTicks(plot.steps.ticks, c.step_ticks);
    ExpectTicks(plot.positions.ticks, c.position_ticks);
  }
}

TEST(LaidOutPlot, WithoutPositionsOnlyTheTitle) {
  const FitPlot plot = TitleOnlyPlot("more data needed");
  EXPECT_EQ(plot.title, "more data needed");
  EXPECT_TRUE(plot.recorded.empty());
  EXPECT_TRUE(plot.steps.ticks.empty());
  EXPECT_TRUE(plot.positions.ticks.empty());
}

TEST(PlotOfFit, TitlesTheFitAndReplaysItsChosenValues) {
  const Positions positions = WholePixels({0, 3, 8, 15});
  const FitResult result = FitAndDescribe(positions, MoveType::kAccelerated, "X", ',').value();
  const FitPlot plot = PlotOfFit(positions, result, ',', "subfile 2");
  EXPECT_EQ(plot.title, "subfile 2: accelerated move, classic fit, deviation 0");
  EXPECT_EQ(plot.recorded, positions.values);
  EXPECT_EQ(plot.replay, (std::vector<float>{0, 3, 8, 15}));
  EXPECT_EQ(PlotOfFit(positions, result, ',').title, "accelerated move, classic fit, deviation 0");
}

}  // namespace
}  // namespace kestrum
