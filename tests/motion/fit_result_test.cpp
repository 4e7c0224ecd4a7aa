// The pipeline from positions to shown values, deviation and code, under each option.
#include "motion/fit_result.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine_motions.h"
#include "fit_texts.h"
#include "motion/replay.h"
#include "motion/state_code.h"

namespace kestrum {
namespace {

using testing_texts::Text;

const std::vector<int32_t> kExample{0, 10, 19, 27, 34};

FitOptions Best() { return {FitMethod::kBest, false, InitTrigger::kAnimElemTime}; }

float DeviationOf(std::span<const int32_t> positions, const FitValues& values) {
  return ReplayDeviation(positions, values.velocity, values.accel, values.friction);
}

TEST(FitAndDescribe, DefaultOptionsGiveTheClassicFitAndItsCode) {
  for (const MoveType move : {kFrictioned, kAccelerated, kConstant}) {
    const FitResult result = FitAndDescribe(kExample, move, "X", ',').value();
    const MotionFit& fit = result.fit;
    EXPECT_EQ(result.move, move);
    EXPECT_EQ(result.method, FitMethod::kClassic);
    EXPECT_EQ(result.values.velocity, fit.velocity);
    EXPECT_EQ(result.values.accel, fit.accel);
    EXPECT_EQ(result.values.friction, fit.friction);
    EXPECT_EQ(result.deviation, DeviationOf(kExample, result.values));
    EXPECT_EQ(result.shown.velocity, FormatReal(fit.velocity, ','));
    EXPECT_EQ(result.code,
              BuildStateCode("X", Text(fit.velocity), Text(fit.accel), Text(fit.friction)));
  }
}

TEST(FitAndDescribe, TimeTriggerChangesOnlyTheInitVelTrigger) {
  const FitOptions options{FitMethod::kClassic, false, InitTrigger::kTimeZero};
  const FitResult classic = FitAndDescribe(kExample, kFrictioned, "Y", '.').value();
  const FitResult timed = FitAndDescribe(kExample, kFrictioned, "Y", '.', options).value();
  std::string expected = classic.code;
  const std::string old_trigger = "trigger1 = !animelemtime(0)\r\n";
  expected.replace(expected.find(old_trigger), old_trigger.size(), "trigger1 = Time = 0\r\n");
  EXPECT_EQ(timed.code, expected);
  EXPECT_EQ(timed.shown.velocity, classic.shown.velocity);
}

// The slide of a maker's recording in truncated pixels: the classic averages
// are about 10 px off, the best values as close as the making ones.
TEST(FitAndDescribe, BestValuesDescribeAndReplayThemselves) {
  const EngineMotion slide{kFrictioned, 0, 14.118f, 0, 0.85f, 16};
  std::vector<int32_t> positions;
  for (const double p : RecordedPositions(slide, Recording::kTruncated)) {
    positions.push_back(static_cast<int32_t>(p));
  }
  const FitResult classic = FitAndDescribe(positions, kFrictioned, "X", '.').value();
  const FitResult best = FitAndDescribe(positions, kFrictioned, "X", ',', Best()).value();
  EXPECT_EQ(best.method, FitMethod::kBest);
  EXPECT_GT(classic.deviation, 5.0f);
  EXPECT_LE(best.deviation, DeviationOf(positions, {slide.velocity, 0, slide.friction}));
  EXPECT_EQ(best.deviation, DeviationOf(positions, best.values));
  EXPECT_EQ(best.values.accel, 0.0f);
  EXPECT_EQ(best.shown.friction, FormatReal(best.values.friction, ','));
  EXPECT_EQ(best.code,
            BuildStateCode("X", Text(best.values.velocity), "0", Text(best.values.friction)));
  // The grid keeps the classic series and values.
  EXPECT_EQ(best.fit.moment, classic.fit.moment);
  EXPECT_EQ(best.fit.velocity, classic.fit.velocity);
}

TEST(FitAndDescribe, NotEnoughDataForEitherMethod) {
  for (const FitOptions& options : {FitOptions{}, Best()}) {
    EXPECT_FALSE(FitAndDescribe(std::vector<int32_t>{1, 2}, kFrictioned, "X", '.', options));
    EXPECT_FALSE(FitAndDescribe(std::vector<double>{1.5}, kConstant, "X", '.', options));
  }
}

TEST(FitAndDescribeDecimal, RealDifferencesThroughTheClassicFormulas) {
  const std::vector<double> positions{0, 2.5, 6, 10.5};
  const DecimalFitResult result = FitAndDescribe(positions, kAccelerated, "X", '.').value();
  EXPECT_EQ(result.fit.vel, (std::vector<double>{2.5, 3.5, 4.5}));
  EXPECT_EQ(result.fit.acc, (std::vector<double>{1, 1}));
  EXPECT_EQ(result.shown.accel, "1");
  EXPECT_EQ(result.shown.velocity, "1.5");
  EXPECT_EQ(result.deviation, 0.0f);
}

TEST(FitAndDescribeDecimal, WholeNumbersGiveTheWholeResults) {
  const std::vector<double> reals(kExample.begin(), kExample.end());
  for (const FitOptions& options : {FitOptions{}, Best()}) {
    for (const MoveType move : {kFrictioned, kAccelerated, kConstant, kNoMoveType}) {
      const FitResult whole = FitAndDescribe(kExample, move, "X", '.', options).value();
      const DecimalFitResult decimal = FitAndDescribe(reals, move, "X", '.', options).value();
      EXPECT_EQ(decimal.code, whole.code) << MoveTypeName(move);
      EXPECT_EQ(decimal.deviation, whole.deviation);
      EXPECT_EQ(decimal.fit.mul, whole.fit.mul);
      EXPECT_EQ(decimal.fit.moment, whole.fit.moment);
    }
  }
}

struct ClosestCase {
  const char* name;
  std::vector<int32_t> positions;
  std::optional<MoveType> move;
};

TEST(ClosestMove, SmallestDeviationWithTiesToTheSimplerMove) {
  const std::vector<ClosestCase> cases{
      {"even steps fit every move exactly", {0, 10, 20, 30}, kConstant},
      {"steps growing by 2", {0, 3, 8, 15}, kAccelerated},
      {"steps halving", {0, 8, 12, 14}, kFrictioned},
      {"no motion", {5, 5, 5, 5}, kConstant},
      {"two positions fit as constant only", {0, 7}, kConstant},
      {"one position", {4}, std::nullopt},
  };
  for (const ClosestCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const FitOptions& options : {FitOptions{}, Best()}) {
      EXPECT_EQ(ChooseMoveType(c.positions, options), c.move);
      const std::optional<FitResult> result =
          FitAndDescribeClosestMove(c.positions, "X", '.', options);
      ASSERT_EQ(result.has_value(), c.move.has_value());
      if (result) {
        EXPECT_EQ(result->move, *c.move);
        EXPECT_EQ(result->code, FitAndDescribe(c.positions, *c.move, "X", '.', options)->code);
      }
    }
  }
}

// A slide in truncated pixels: the classic frictioned fit is further off than
// the classic accelerated one, the best frictioned fit closest of all.
TEST(ClosestMove, FollowsTheMethod) {
  const EngineMotion slide{kFrictioned, 0, 14.118f, 0, 0.85f, 16};
  const std::vector<double> positions = RecordedPositions(slide, Recording::kTruncated);
  EXPECT_EQ(ChooseMoveType(positions, Best()), kFrictioned);
  const DecimalFitResult best = FitAndDescribeClosestMove(positions, "X", '.', Best()).value();
  for (const MoveType move : {kFrictioned, kAccelerated, kConstant}) {
    EXPECT_LE(best.deviation, FitAndDescribe(positions, move, "X", '.', Best())->deviation);
  }
}

TEST(ReplayPositions, OnePerRecordedPositionFromTheFirst) {
  const std::vector<int32_t> positions{0, 3, 8, 15};
  EXPECT_EQ(ReplayPositions(positions, FitValues{1, 2, 1}), (std::vector<float>{0, 3, 8, 15}));
  EXPECT_EQ(ReplayPositions(std::vector<double>{2.5, 9}, FitValues{0.5f, 0, 1}),
            (std::vector<float>{2.5f, 3}));
  EXPECT_EQ(ReplayPositions(std::vector<int32_t>{}, FitValues{}), std::vector<float>{});
  EXPECT_EQ(ReplayPositions(100, FitValues{-10, 0, 0.5f}, 3),
            (std::vector<float>{100, 95, 92.5f, 91.25f}));
  EXPECT_TRUE(std::isinf(ReplayPositions(0, FitValues{3e38f, 0, 10}, 2)[2]));
}

}  // namespace
}  // namespace kestrum
