/*
 * Checks the fit of one or two basis series to values so that the largest absolute error, the
 * level, is as small as possible. Small inputs with answers worked out by hand come first, then
 * noisy series with a fixed random seed, where the result is judged by nudging its coefficients
 * and by starting again from earlier fits.
 */
#include "motion/minimax_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace kestrum {
namespace {

const std::vector<double> kOnes{1, 1, 1};
const std::vector<double> kSteps{0, 1, 2};

// Works out the level independently of the fit: the largest distance between a value and c0 *
// first + c1 * second.
double LargestError(const std::vector<double>& values, const std::vector<double>& first,
                    const std::vector<double>& second, double c0, double c1) {
  double largest = 0;
  for (std::size_t k = 0; k < values.size(); ++k) {
    largest = std::max(largest, std::fabs(values[k] - c0 * first[k] - c1 * second[k]));
  }
  return largest;
}

TEST(FitMinimax, ExactDataFitsWithoutError) {
  std::vector<double> values, first, second;
  for (int k = 1; k <= 30; ++k) {
    first.push_back(k);
    // The sum 1 + ... + k, so the second basis grows quadratically beside the linear first one.
    second.push_back(k * (k + 1) / 2.0);
    values.push_back(-2.5 * k + 0.75 * second.back());
  }
  const MinimaxFit fit = FitMinimax(values, first, second);
  EXPECT_DOUBLE_EQ(fit.coefficients[0], -2.5);
  EXPECT_DOUBLE_EQ(fit.coefficients[1], 0.75);
  EXPECT_LT(fit.level, 1e-12);
}

// The middle of the range for a constant; the line halfway for a peak.
TEST(FitMinimax, HalvesTheSpread) {
  // The extremes 1 and 4 decide: their middle 2.5 is 1.5 from both, and the 2 between them has no
  // say. For the peak, the level line at 0.5 misses the three points by 0.5 with alternating
  // signs.
  const MinimaxFit constant = FitMinimax(std::vector<double>{1, 2, 4}, kOnes);
  EXPECT_DOUBLE_EQ(constant.coefficients[0], 2.5);
  EXPECT_DOUBLE_EQ(constant.level, 1.5);
  const MinimaxFit line = FitMinimax(std::vector<double>{0, 1, 0}, kOnes, kSteps);
  EXPECT_DOUBLE_EQ(line.coefficients[0], 0.5);
  EXPECT_DOUBLE_EQ(line.coefficients[1], 0);
  EXPECT_DOUBLE_EQ(line.level, 0.5);
}

TEST(FitMinimax, FewPointsAreInterpolated) {
  // One point cannot fix two coefficients, so the first takes it alone, 6 / 2 = 3, and the second
  // stays 0. Two points fix both: 1 * 1 + 2 * 1 = 3 and 1 * 2 + 2 * 3 = 8.
  const MinimaxFit one =
      FitMinimax(std::vector<double>{6}, std::vector<double>{2}, std::vector<double>{3});
  EXPECT_DOUBLE_EQ(one.coefficients[0], 3);
  EXPECT_DOUBLE_EQ(one.coefficients[1], 0);
  EXPECT_EQ(one.level, 0);
  const MinimaxFit two =
      FitMinimax(std::vector<double>{3, 8}, std::vector<double>{1, 2}, std::vector<double>{1, 3});
  EXPECT_DOUBLE_EQ(two.coefficients[0], 1);
  EXPECT_DOUBLE_EQ(two.coefficients[1], 2);
  EXPECT_EQ(two.level, 0);
  EXPECT_EQ(FitMinimax({}, {}).level, 0);
}

TEST(FitMinimax, ZeroBasisLeavesTheValues) {
  const MinimaxFit fit = FitMinimax(std::vector<double>{1, -3, 2}, std::vector<double>{0, 0, 0});
  EXPECT_EQ(fit.coefficients[0], 0);
  // A basis of zeros cannot reduce the errors, so the level is the largest absolute value, that of
  // -3.
  EXPECT_EQ(fit.level, 3);
}

// No nearby coefficients do better than the fit on noisy quadratic data.
TEST(FitMinimax, NoNeighbourIsCloser) {
  std::mt19937 random(7);
  std::vector<double> values, first, second;
  for (int k = 1; k <= 200; ++k) {
    first.push_back(k);
    second.push_back(k * (k + 1) / 2.0);
    values.push_back(3.1 * k - 0.02 * second.back() + (random() % 1000) / 1000.0);
  }
  const MinimaxFit fit = FitMinimax(values, first, second);
  EXPECT_NEAR(LargestError(values, first, second, fit.coefficients[0], fit.coefficients[1]),
              fit.level, 1e-9);
  // Either nudge moves the far end, k = 200, by about 0.2: 1e-3 * 200 and 1e-5 * 20100.
  for (const double d0 : {-1e-3, 0.0, 1e-3}) {
    for (const double d1 : {-1e-5, 0.0, 1e-5}) {
      EXPECT_GE(
          LargestError(values, first, second, fit.coefficients[0] + d0, fit.coefficients[1] + d1),
          fit.level - 1e-9);
    }
  }
}

// An earlier fit's reference starts the exchange: the same fit, whether it
// came from the same data, from neighbouring data or from other points.
TEST(FitMinimax, StartsFromANearFit) {
  std::mt19937 random(11);
  std::vector<double> values, shifted, first, second;
  for (int k = 1; k <= 300; ++k) {
    first.push_back(k);
    second.push_back(k * (k + 1) / 2.0);
    values.push_back(1.7 * k + 0.01 * second.back() + (random() % 1000) / 1000.0);
    shifted.push_back(values.back() + 1e-4 * second.back());
  }
  const MinimaxFit cold = FitMinimax(values, first, second);
  const MinimaxFit near = FitMinimax(shifted, first, second);
  // Three points and a single basis: its reference does not match the 300 points and two bases
  // fitted below, and must still lead to the same fit.
  const MinimaxFit tiny = FitMinimax(std::vector<double>{1, 2, 4}, std::vector<double>{1, 1, 1});
  for (const MinimaxFit* from : {&cold, &near, &tiny}) {
    const MinimaxFit warm = FitMinimax(values, first, second, from);
    EXPECT_NEAR(warm.level, cold.level, 1e-9);
    EXPECT_NEAR(warm.coefficients[0], cold.coefficients[0], 1e-7);
    EXPECT_NEAR(warm.coefficients[1], cold.coefficients[1], 1e-9);
  }
}

}  // namespace
}  // namespace kestrum
