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
#include "support/positions_of.h"

namespace kestrum {
namespace {

using testing_texts::Text;

// Steps of 10, 9, 8 and 7: enough positions for every move, exact for an accelerated one, and not
// exact for a constant or frictioned one.
const Positions kExample = WholePixels({0, 10, 19, 27, 34});

FitOptions Best() { return {.method = FitMethod::kBest}; }

// Replays the values anew, so a result's stored deviation is checked against its own chosen
// values.
float DeviationOf(const Positions& positions, const FitValues& values) {
  return ReplayDeviation(positions.values, values);
}

TEST(FitAndDescribe, DefaultOptionsGiveTheClassicFitAndItsCode) {
  for (const MoveType move : {MoveType::kFrictioned, MoveType::kAccelerated, MoveType::kConstant}) {
    const FitResult result = FitAndDescribe(kExample, move, "X", ',').value();
    const FitValues& fit = result.classic.values;
    EXPECT_EQ(result.move, move);
    EXPECT_EQ(result.method, FitMethod::kClassic);
    // Compared exactly, not nearly: the classic method must pass its values on without rounding
    // them.
    EXPECT_EQ(result.chosen.velocity, fit.velocity);
    EXPECT_EQ(result.chosen.accel, fit.accel);
    EXPECT_EQ(result.chosen.friction, fit.friction);
    EXPECT_EQ(result.deviation, DeviationOf(kExample, result.chosen));
    EXPECT_EQ(result.shown.velocity, FormatReal(fit.velocity, ','));
    EXPECT_EQ(result.code,
              BuildStateCode("X", Text(fit.velocity), Text(fit.accel), Text(fit.friction)));
  }
}

TEST(FitAndDescribe, TimeTriggerChangesOnlyTheInitVelTrigger) {
  const FitOptions options{.trigger = InitTrigger::kTimeZero};
  const FitResult classic = FitAndDescribe(kExample, MoveType::kFrictioned, "Y", '.').value();
  const FitResult timed =
      FitAndDescribe(kExample, MoveType::kFrictioned, "Y", '.', options).value();
  std::string expected = classic.code;
  // If this line were missing from the code, the find would give npos and the replace would throw,
  // failing the test. Everything outside the replaced line must stay the same to the byte, line
  // ends included.
  const std::string old_trigger = "trigger1 = !animelemtime(0)\r\n";
  expected.replace(expected.find(old_trigger), old_trigger.size(), "trigger1 = Time = 0\r\n");
  EXPECT_EQ(timed.code, expected);
  EXPECT_EQ(timed.shown.velocity, classic.shown.velocity);
}

// The slide of a maker's recording in truncated pixels: the classic averages
// are about 10 px off, the best values as close as the making ones.
TEST(FitAndDescribe, BestValuesDescribeAndReplayThemselves) {
  // Friction already acts on the first tick: 14.118 * 0.85 is about 12.0003, then about 10.2 and
  // 8.67 follow, so the truncated recording begins 0, 12, 22, 30.
  const EngineMotion slide{MoveType::kFrictioned, 0, 14.118f, 0, 0.85f, 16};
  Positions positions;
  positions.values = RecordedPositions(slide, Recording::kTruncated);
  const FitResult classic = FitAndDescribe(positions, MoveType::kFrictioned, "X", '.').value();
  const FitResult best = FitAndDescribe(positions, MoveType::kFrictioned, "X", ',', Best()).value();
  EXPECT_EQ(best.method, FitMethod::kBest);
  // Makes sure the example is one the classic fit handles badly; otherwise the comparison below
  // would show little.
  EXPECT_GT(classic.deviation, 5.0f);
  // The making values are a known candidate, so the search may not end up further off than they
  // are. Equality is not asked for, as truncation can favour other values.
  EXPECT_LE(best.deviation, DeviationOf(positions, {slide.velocity, 0, slide.friction}));
  EXPECT_EQ(best.deviation, DeviationOf(positions, best.chosen));
  // A frictioned move has no accel, and the code below must carry a plain 0 for it.
  EXPECT_EQ(best.chosen.accel, 0.0f);
  EXPECT_EQ(best.shown.friction, FormatReal(best.chosen.friction, ','));
  EXPECT_EQ(best.code,
            BuildStateCode("X", Text(best.chosen.velocity), "0", Text(best.chosen.friction)));
  // The grid keeps the classic series and values.
  EXPECT_EQ(best.classic.steps.moment, classic.classic.steps.moment);
  EXPECT_EQ(best.classic.values.velocity, classic.classic.values.velocity);
}

TEST(FitAndDescribe, NotEnoughDataForEitherMethod) {
  // A frictioned move needs three positions and a constant one two. Each call is one short, and
  // both methods must give no result instead of a fit of zeros.
  for (const FitOptions& options : {FitOptions{}, Best()}) {
    EXPECT_FALSE(FitAndDescribe(WholePixels({1, 2}), MoveType::kFrictioned, "X", '.', options));
    EXPECT_FALSE(FitAndDescribe(Decimals({1.5}), MoveType::kConstant, "X", '.', options));
  }
}

TEST(FitAndDescribeDecimal, RealDifferencesThroughTheClassicFormulas) {
  const FitResult result =
      FitAndDescribe(Decimals({0, 2.5, 6, 10.5}), MoveType::kAccelerated, "X", '.').value();
  EXPECT_EQ(result.classic.steps.vel, (std::vector<double>{2.5, 3.5, 4.5}));
  EXPECT_EQ(result.classic.steps.acc, (std::vector<double>{1, 1}));
  EXPECT_EQ(result.shown.accel, "1");
  // The engine adds the accel before the first move, so the velocity is the first difference less
  // one accel: 2.5 - 1 = 1.5. The replay then steps 2.5, 3.5 and 4.5, all exact in float, which is
  // why the deviation can be exactly 0.
  EXPECT_EQ(result.shown.velocity, "1.5");
  EXPECT_EQ(result.deviation, 0.0f);
}

TEST(FitAndDescribeDecimal, WholeNumbersGiveTheWholeResults) {
  const Positions reals = Decimals(kExample.values);
  for (const FitOptions& options : {FitOptions{}, Best()}) {
    // The last entry, -1, is a stored value outside the named moves; it must still give a fit,
    // since value() throws on an empty result.
    for (const StoredMoveType move :
         {StoredMoveType(MoveType::kFrictioned), StoredMoveType(MoveType::kAccelerated),
          StoredMoveType(MoveType::kConstant), StoredMoveType(-1)}) {
      const FitResult whole = FitAndDescribe(kExample, move, "X", '.', options).value();
      const FitResult decimal = FitAndDescribe(reals, move, "X", '.', options).value();
      EXPECT_EQ(decimal.code, whole.code) << MoveTypeName(move);
      EXPECT_EQ(decimal.deviation, whole.deviation);
      EXPECT_EQ(decimal.classic.steps.mul, whole.classic.steps.mul);
      EXPECT_EQ(decimal.classic.steps.moment, whole.classic.steps.moment);
    }
  }
}

// An empty move means that the recording is too short for any move, so no result is expected
// either.
struct ClosestCase {
  const char* name;
  std::vector<int32_t> positions;
  std::optional<MoveType> classic;  // the move whose classic fit lands closest
  std::optional<MoveType> best;     // the simplest move whose best fit reproduces every step
};

// Ties go to the simpler move. The halving steps land exactly under the
// classic frictioned fit, but an accelerated one reproduces them too.
TEST(ClosestMove, ClassicByDeviationBestBySimplestReproducingMove) {
  // For the halving steps, velocity 10.55 with accel -2.95 moves by 7.6, 4.65 and 1.7, reaching
  // 7.6, 12.25 and 13.95. These round to 8, 12 and 14, so an accelerated move is enough. The
  // classic choice compares deviations instead, and there velocity 16 with friction 0.5 lands
  // exactly.
  const std::vector<ClosestCase> cases{
      {"even steps fit every move exactly",
       {0, 10, 20, 30},
       MoveType::kConstant,
       MoveType::kConstant},
      {"steps growing by 2", {0, 3, 8, 15}, MoveType::kAccelerated, MoveType::kAccelerated},
      {"steps halving", {0, 8, 12, 14}, MoveType::kFrictioned, MoveType::kAccelerated},
      {"no motion", {5, 5, 5, 5}, MoveType::kConstant, MoveType::kConstant},
      {"two positions fit as constant only", {0, 7}, MoveType::kConstant, MoveType::kConstant},
      {"one position", {4}, std::nullopt, std::nullopt},
  };
  for (const ClosestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each recording runs twice, first with the default classic options and then with the best
    // method, each paired with its own expected move.
    for (const auto& [options, move] :
         {std::pair{FitOptions{}, c.classic}, std::pair{Best(), c.best}}) {
      const Positions positions = WholePixels(c.positions);
      EXPECT_EQ(ChooseMoveType(positions, options), move);
      const std::optional<FitResult> result =
          FitAndDescribeClosestMove(positions, "X", '.', options);
      // Stops here when only one of the two is present, because the lines below read the expected
      // move.
      ASSERT_EQ(result.has_value(), move.has_value());
      if (result) {
        EXPECT_EQ(result->move, *move);
        // Letting the program choose must give the same code as naming that move directly.
        EXPECT_EQ(result->code, FitAndDescribe(positions, *move, "X", '.', options)->code);
      }
    }
  }
}

// A slide in truncated pixels: only the best frictioned fit reproduces every
// step, and the reproduced steps are counted for classic fits too.
TEST(ClosestMove, FollowsTheMethod) {
  const EngineMotion slide{MoveType::kFrictioned, 0, 14.118f, 0, 0.85f, 16};
  Positions positions;
  positions.values = RecordedPositions(slide, Recording::kTruncated);
  // Tells the fit how the positions were cut: a recorded 12 then stands for 12 up to but not
  // including 13, not for 11.5 to 12.5.
  FitOptions truncated = Best();
  truncated.recorded = Recording::kTruncated;
  EXPECT_EQ(ChooseMoveType(positions, truncated), MoveType::kFrictioned);
  const FitResult best = FitAndDescribeClosestMove(positions, "X", '.', truncated).value();
  // The recording has 17 positions; the first is the start, which leaves 16 steps.
  EXPECT_EQ(best.steps, 16u);
  EXPECT_EQ(best.steps_reproduced, 16u);
  // With both other moves missing at least one step, the frictioned choice above rests on
  // reproduction, not on a tie.
  for (const MoveType move : {MoveType::kAccelerated, MoveType::kConstant}) {
    EXPECT_LT(FitAndDescribe(positions, move, "X", '.', truncated)->steps_reproduced, 16u);
  }
  // The method stays classic here; only the way of recording is given, so that its steps are
  // counted by the same rule.
  const FitResult classic = FitAndDescribe(positions, MoveType::kFrictioned, "X", '.',
                                           {.recorded = Recording::kTruncated})
                                .value();
  EXPECT_EQ(classic.steps, 16u);
  EXPECT_LT(classic.steps_reproduced, 16u);
}

TEST(ReplayPositions, OnePerRecordedPositionFromTheFirst) {
  const std::vector<double> positions{0, 3, 8, 15};
  EXPECT_EQ(ReplayPositions(positions, FitValues{1, 2, 1}), (std::vector<float>{0, 3, 8, 15}));
  // Only the first value and the number of positions matter: the recorded 9 has no influence, and
  // the replay goes from 2.5 to 3.
  EXPECT_EQ(ReplayPositions(std::vector<double>{2.5, 9}, FitValues{0.5f, 0, 1}),
            (std::vector<float>{2.5f, 3}));
  EXPECT_EQ(ReplayPositions(std::vector<double>{}, FitValues{}), std::vector<float>{});
  // Given a start and a step count, the result has one position more than there are steps. The
  // velocity enters on the first tick only and then halves: -5, -2.5, -1.25.
  EXPECT_EQ(ReplayPositions(100, FitValues{-10, 0, 0.5f}, 3),
            (std::vector<float>{100, 95, 92.5f, 91.25f}));
  // 3e38 times 10 is beyond the float range, so the velocity becomes infinite on the first tick;
  // the replay carries the infinity on and still fills in the later positions.
  EXPECT_TRUE(std::isinf(ReplayPositions(0, FitValues{3e38f, 0, 10}, 2)[2]));
}

}  // namespace
}  // namespace kestrum
