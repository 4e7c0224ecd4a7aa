#include "motion/friction_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace kestrum {
namespace {

// 0, 8, 12, 14, 15: V 16 and friction 0.5 exactly.
TEST(FitFriction, FindsAnExactFriction) {
  const FrictionFit fit = FitFriction(std::vector<double>{8, 12, 14, 15}, 0.9f);
  EXPECT_NEAR(fit.friction, 0.5, 1e-9);
  EXPECT_NEAR(fit.velocity, 16, 1e-7);
  EXPECT_LT(fit.level, 1e-7);
}

TEST(FitFriction, GrowingMotion) {
  const FrictionFit fit = FitFriction(std::vector<double>{1.1, 2.31, 3.641, 5.1051}, 1);
  EXPECT_NEAR(fit.friction, 1.1, 1e-9);
  EXPECT_NEAR(fit.velocity, 1, 1e-7);
}

// Every friction fits a motion that never moves; friction 1 is kept.
TEST(FitFriction, StillMotionKeepsFrictionOne) {
  const FrictionFit fit = FitFriction(std::vector<double>{0, 0, 0}, 0.25f);
  EXPECT_EQ(fit.friction, 1);
  EXPECT_EQ(fit.level, 0);
}

// V * (F + ... + F^k) exactly, k = 1..count.
std::vector<double> Geometric(double velocity, double friction, int count) {
  std::vector<double> offsets;
  double power = 1;
  double sum = 0;
  for (int k = 1; k <= count; ++k) {
    power *= friction;
    sum += power;
    offsets.push_back(velocity * sum);
  }
  return offsets;
}

// Short motions are scanned on all steps, long ones on samples and then on
// all steps near the friction found, as far as the floats about it: the
// float search that follows refines it.
TEST(FitFrictionAtOrAboveZero, FindsExactFrictions) {
  for (const auto& [velocity, friction, count] :
       {std::tuple{16.0, 0.5, 4}, std::tuple{12.0, 0.85, 40}, std::tuple{5.0, 0.99, 1000},
        std::tuple{-9.75, 0.995, 800}, std::tuple{3.0, 1.0, 300}}) {
    const FrictionFit fit = FitFrictionAtOrAboveZero(Geometric(velocity, friction, count), 1);
    EXPECT_NEAR(fit.friction, friction, 2e-7) << count;
    EXPECT_NEAR(fit.velocity, velocity, 1e-5 * std::fabs(velocity)) << count;
    EXPECT_LT(fit.level, 1e-3) << count;
  }
}

TEST(FitFrictionAtOrAboveZero, NeverBelowZero) {
  const FrictionFit fit = FitFrictionAtOrAboveZero(std::vector<double>{-5, 0, -5, 0, -5}, 1);
  EXPECT_GE(fit.friction, 0);
}

TEST(RefineFriction, MovesToTheBetterFrictionNearby) {
  const std::vector<double> offsets = Geometric(7, 0.93, 600);
  const FrictionFit fit = RefineFriction(offsets, 0.9305);
  EXPECT_NEAR(fit.friction, 0.93, 2e-7);
  EXPECT_LT(fit.level, FitAtFriction(offsets, 0.9305).level);
}

TEST(FitFriction, OverflowingStartIsPassedOver) {
  const FrictionFit fit = FitFriction(std::vector<double>{0, 5, 10}, 2.5e16f);
  EXPECT_LT(fit.friction, 2);
  EXPECT_LT(fit.level, 5);
}

}  // namespace
}  // namespace kestrum
