/*
 * Checks how a plot is laid out from recorded positions and a replay, then how plots are made from
 * real fits. The layout tests pass plain numbers, so ranges, ticks and labels are checked apart
 * from the fitting. The later tests run a fit first and expect its title, replay and per-position
 * flags to agree with the result. Positions too few for a move still give a plot, with a title
 * saying what is lacking.
 */
#include "motion/fit_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The low and high ends belong to the position axis; the step axis is checked from the number of
// positions alone.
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
  // For {4, -37} the span is 41 and a twentieth is 2.05, giving -39.05 to 6.05; the falling order
  // shows that the ends come from the extremes, not from the first and last values. A range of 22
  // split in six is about 3.7, and the ticks are 5 apart.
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
    // Every case has at least two positions, so the unsigned subtraction cannot wrap.
    EXPECT_EQ(plot.steps.high, std::max<double>(c.recorded.size() - 1, 1));
    EXPECT_NEAR(plot.positions.low, c.low, 1e-9);
    EXPECT_NEAR(plot.positions.high, c.high, 1e-9);
    ExpectTicks(plot.steps.ticks, c.step_ticks);
    ExpectTicks(plot.positions.ticks, c.position_ticks);
  }
}

TEST(LaidOutPlot, WithoutPositionsOnlyTheTitle) {
  // Unlike a plot of too few positions, which keeps its points and ticks, this one carries no
  // data.
  const FitPlot plot = TitleOnlyPlot("more data needed");
  EXPECT_EQ(plot.title, "more data needed");
  EXPECT_TRUE(plot.recorded.empty());
  EXPECT_TRUE(plot.steps.ticks.empty());
  EXPECT_TRUE(plot.positions.ticks.empty());
}

// Labels as the boxes write numbers, with the caller's separator.
TEST(LaidOutPlot, LabelsTheTicks) {
  const FitPlot plot = LaidOutPlot("t", {0.25, 0.75}, {}, ',');
  EXPECT_EQ(plot.positions.labels, (std::vector<std::string>{"0,3", "0,4", "0,5", "0,6", "0,7"}));
  EXPECT_EQ(plot.steps.labels, (std::vector<std::string>{"0", "1"}));
  // Without a separator argument the labels use a dot.
  EXPECT_EQ(LaidOutPlot("t", {0.25, 0.75}, {}).positions.labels.front(), "0.3");
}

// Around 0 to the largest finite residual, at least half a pixel, at most the
// recorded span; none without a replay.
TEST(LaidOutPlot, ResidualAxis) {
  const float inf = std::numeric_limits<float>::infinity();
  // The extent is the half-height before the tenth of margin that the checks below add.
  struct ResidualCase {
    const char* name;
    std::vector<double> recorded;
    std::vector<float> replay;
    double extent;
  };
  // In the runaway case the infinite residuals are skipped and 1e30 is cut to the height of the
  // position axis: a span of 10 plus 0.5 of margin at each end, so 11.
  const std::vector<ResidualCase> cases = {
      {"exact", {0, 3, 8, 15}, {0, 3, 8, 15}, 0.5},
      {"an outlier of 4 px", {0, 10, 20, 30}, {0, 10, 24, 30}, 4},
      {"below the recording", {0, 10, 20, 30}, {0, 10, 20, 24.5f}, 5.5},
      {"runaway", {0, 0, 5, 10}, {0, 1e30f, inf, inf}, 11},
  };
  for (const ResidualCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FitPlot plot = LaidOutPlot("t", c.recorded, c.replay);
    EXPECT_NEAR(plot.residuals.high, c.extent * 1.1, 1e-9);
    EXPECT_NEAR(plot.residuals.low, -c.extent * 1.1, 1e-9);
    // The search compares exactly, so the middle tick has to be zero itself, not a tiny remainder
    // of adding tick distances.
    EXPECT_NE(std::find(plot.residuals.ticks.begin(), plot.residuals.ticks.end(), 0.0),
              plot.residuals.ticks.end());
  }
  const FitPlot positions_only = LaidOutPlot("t", {0, 1}, {});
  EXPECT_TRUE(positions_only.residuals.ticks.empty());
  EXPECT_TRUE(positions_only.reproduced.empty());
}

TEST(PlotOfFit, TitlesTheFitAndReplaysItsChosenValues) {
  // Steps of 3, 5 and 7 are what velocity 1 and accel 2 give, so the replay can match exactly.
  const Positions positions = WholePixels({0, 3, 8, 15});
  const FitResult result = FitAndDescribe(positions, MoveType::kAccelerated, "X", ',').value();
  const FitPlot plot = PlotOfFit(positions, result, ',', "subfile 2");
  EXPECT_EQ(plot.title, "subfile 2: accelerated move, classic fit, deviation 0");
  EXPECT_EQ(plot.recorded, positions.values);
  EXPECT_EQ(plot.replay, (std::vector<float>{0, 3, 8, 15}));
  EXPECT_EQ(plot.reproduced, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(PlotOfFit(positions, result, ',').title, "accelerated move, classic fit, deviation 0");
}

// The classic averages of a truncated recording land whole pixels off.
TEST(PlotOfFit, MarksTheStepsItDoesNotReproduce) {
  const Positions positions = WholePixels({0, 12, 22, 30, 38, 44, 49, 54, 58});
  // The fit gets a dot and the plot a comma, so the title expected below shows that the plot's own
  // separator counts.
  const FitResult result = FitAndDescribe(positions, MoveType::kFrictioned, "X", '.').value();
  const FitPlot plot = PlotOfFit(positions, result, ',', "subfile 0", DeviationText::kPixels);
  ASSERT_EQ(plot.reproduced.size(), positions.values.size());
  EXPECT_TRUE(plot.reproduced.front());
  for (std::size_t k = 0; k < plot.reproduced.size(); ++k) {
    // Half a pixel either way counts, both ends included: replays of 11.5 and 12.5 both reproduce
    // a 12.
    const bool within = std::abs(plot.replay[k] - plot.recorded[k]) <= 0.5;
    EXPECT_EQ(plot.reproduced[k], within) << k;
  }
  // Nine positions make eight steps; the first position is where the replay starts and is not
  // counted.
  EXPECT_EQ(plot.title, "subfile 0: frictioned move, classic fit, deviation " +
                            PixelDeviation(result.deviation, ',') + ", reproduces 7 of 8 steps");
}

TEST(PlotOfTooFewPositions, SaysHowManyTheMoveNeeds) {
  const FitPlot two =
      PlotOfTooFewPositions(WholePixels({4, 9}), MoveType::kFrictioned, '.', "subfile 1");
  EXPECT_EQ(two.title, "subfile 1: frictioned move needs 3 positions, has 2");
  EXPECT_EQ(two.recorded, (std::vector<double>{4, 9}));
  EXPECT_TRUE(two.replay.empty());
  EXPECT_FALSE(two.positions.ticks.empty());
  EXPECT_EQ(PlotOfTooFewPositions(WholePixels({4}), MoveType::kConstant, '.').title,
            "constant move needs 2 positions, has 1");
  // A stored move of -1 is named "none" and needs three positions. An empty recording still gets
  // its title.
  EXPECT_EQ(PlotOfTooFewPositions(WholePixels({}), StoredMoveType(-1), '.').title,
            "none move needs 3 positions, has 0");
}

TEST(PixelDeviation, SensibleDigitsAndTheUnit) {
  // Three significant digits with at most two decimals and no trailing zeros, so 99.96 becomes
  // 100. Whole digits are kept below a million, as in 1235, while 1234567 is cut to 1230000. A
  // small deviation that is not zero must not read as 0, and infinity carries no unit.
  const struct {
    float deviation;
    const char* text;
  } cases[] = {
      {0, "0 px"},
      {10.6218070983887f, "10,6 px"},
      {0.5f, "0,5 px"},
      {2.486f, "2,49 px"},
      {0.0049f, "under 0,01 px"},
      {99.96f, "100 px"},
      {1234.5f, "1235 px"},
      {987654.4f, "987654 px"},
      {1234567.f, "1230000 px"},
      {7.5419513e25f, "7,54E25 px"},
      {std::numeric_limits<float>::infinity(), "INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(PixelDeviation(c.deviation, ','), c.text) << c.text;
}

}  // namespace
}  // namespace kestrum
