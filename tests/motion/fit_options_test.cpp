/*
 * Checks that fit method and init trigger names parse back to their own values, that other text is
 * refused, and that options left alone mean the classic fit.
 */
#include "motion/fit_options.h"

#include <gtest/gtest.h>

namespace kestrum {
namespace {

TEST(FitOptionNames, ReadBackAndRejectOthers) {
  for (const FitMethod method : {FitMethod::kClassic, FitMethod::kBest}) {
    EXPECT_EQ(ParseFitMethod(FitMethodName(method)), method);
  }
  for (const InitTrigger trigger : {InitTrigger::kAnimElemTime, InitTrigger::kTimeZero}) {
    EXPECT_EQ(ParseInitTrigger(InitTriggerName(trigger)), trigger);
  }
  EXPECT_EQ(FitMethodName(FitMethod::kBest), "best");
  EXPECT_EQ(InitTriggerName(InitTrigger::kTimeZero), "time");
  // Case matters: a capital letter gives no value at all, not a fallback.
  EXPECT_FALSE(ParseFitMethod("Best"));
  EXPECT_FALSE(ParseInitTrigger("Time"));
  EXPECT_FALSE(ParseFitMethod(""));
}

TEST(FitOptionDefaults, AreTheClassicOnes) {
  const FitOptions options;
  EXPECT_EQ(options.method, FitMethod::kClassic);
  EXPECT_EQ(options.trigger, InitTrigger::kAnimElemTime);
}

}  // namespace
}  // namespace kestrum
