#include "motion/friction_search.h"

#include <gtest/gtest.h>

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

TEST(FitFriction, OverflowingStartIsPassedOver) {
  const FrictionFit fit = FitFriction(std::vector<double>{0, 5, 10}, 2.5e16f);
  EXPECT_LT(fit.friction, 2);
  EXPECT_LT(fit.level, 5);
}

}  // namespace
}  // namespace kestrum
