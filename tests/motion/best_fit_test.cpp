#include "motion/best_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine_motions.h"
#include "motion/float_steps.h"
#include "motion/motion_fit.h"
#include "motion/replay.h"

namespace kestrum {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The classic values the command line starts from: the fit of whole pixels,
// or of the decimal positions; the neutral values when there is too little
// data.
FitValues ClassicStart(const std::vector<double>& positions, MoveType move, int places = 0) {
  Positions read;
  read.reading = places == 0 ? PositionReading::kWholePixels : PositionReading::kDecimals;
  for (const double p : positions) read.values.push_back(places == 0 ? std::round(p) : p);
  const std::optional<MotionFit> fit = FitMotion(read, move);
  return fit ? fit->values : FitValues{};
}

FitValues NeutralFor(MoveType move, const FitValues& start) {
  return {start.velocity, move == MoveType::kAccelerated ? start.accel : 0,
          move == MoveType::kFrictioned ? start.friction : 1};
}

// What every best fit promises: the move's fixed values, its own deviation
// and counts, and never fewer steps reproduced than its start.
void ExpectSound(const BestFitResult& best, std::span<const double> positions,
                 std::span<const StepInterval> intervals, MoveType move, const FitValues& start) {
  if (move != MoveType::kAccelerated) {
    EXPECT_EQ(best.values.accel, 0.0f);
  }
  if (move != MoveType::kFrictioned) {
    EXPECT_EQ(best.values.friction, 1.0f);
  }
  const BestFitResult measured = MeasureFit(positions, intervals, best.values);
  EXPECT_EQ(best.deviation, measured.deviation);
  EXPECT_EQ(best.steps, positions.empty() ? 0 : positions.size() - 1);
  EXPECT_EQ(best.steps_reproduced, measured.steps_reproduced);
  EXPECT_GE(best.steps_reproduced,
            MeasureFit(positions, intervals, NeutralFor(move, start)).steps_reproduced);
}

// Fits a recorded engine motion from its classic start and checks the result
// against the promises and an independent replay written down again.
BestFitResult FitRecorded(const EngineMotion& motion, const Writing& writing) {
  const Recorded recorded = Record(motion, writing);
  const FitValues start = ClassicStart(recorded.positions, motion.move, writing.places);
  const BestFitResult best = BestFit(recorded.positions, recorded.intervals, motion.move, start);
  ExpectSound(best, recorded.positions, recorded.intervals, motion.move, start);
  EXPECT_EQ(best.steps_reproduced, StepsWrittenAgain(recorded.positions, best.values, writing));
  return best;
}

struct KnownMotion {
  std::string name;
  EngineMotion motion;
};

void PrintTo(const KnownMotion& c, std::ostream* out) { *out << c.name; }

// Worst cases: long slides and throws coming to rest, long slow accelerated
// drifts written to two decimals (where few accels reproduce, in short runs
// apart from the centre fit's), a drift crossing 0 in truncated pixels (whose
// 0 stands for (-1, 1)), and motions as makers record them.
const std::vector<KnownMotion> kKnownMotions{
    {"slide", {MoveType::kFrictioned, 0, 14.118f, 0, 0.85f, 16}},
    {"thrown object", {MoveType::kFrictioned, 0, 5, 0, 0.97f, 30}},
    {"long slide to the left", {MoveType::kFrictioned, 120, -18.5f, 0, 0.93f, 80}},
    {"slide at rest for 700 steps", {MoveType::kFrictioned, -40, 22.5f, 0, 0.9f, 800}},
    {"throw rolling to rest over 800 steps", {MoveType::kFrictioned, 17, -9.75f, 0, 0.995f, 800}},
    {"slide over 1,249 steps", {MoveType::kFrictioned, 0, 14.118f, 0, 0.998f, 1249}},
    {"jump", {MoveType::kAccelerated, 0, -8.84f, 0.44f, 1, 39}},
    {"fall", {MoveType::kAccelerated, -95, 0, 0.55f, 1, 25}},
    {"drift over 638 steps", {MoveType::kAccelerated, -175, 2.68858409f, 0.0187402628f, 1, 638}},
    {"drift over 731 steps", {MoveType::kAccelerated, 61, 1.8988235f, -0.0192484818f, 1, 731}},
    {"drift over 765 steps", {MoveType::kAccelerated, -212, 0.283524066f, -0.0370016098f, 1, 765}},
    {"drift over 800 steps", {MoveType::kAccelerated, 300, -8.84f, 0.0137f, 1, 800}},
    {"drift crossing 0", {MoveType::kAccelerated, 127, -2.72369099f, 0.00385545474f, 1, 235}},
    {"short fall", {MoveType::kAccelerated, 221, 1.73840952f, 0.613907814f, 1, 61}},
    {"walk", {MoveType::kConstant, 10, 3.7f, 0, 1, 40}},
    {"walk back", {MoveType::kConstant, 0, -2.25f, 0, 1, 12}},
    {"walk over 1,249 steps", {MoveType::kConstant, -20, 1.3f, 0, 1, 1249}},
};

class KnownMotions : public testing::TestWithParam<KnownMotion> {};

TEST_P(KnownMotions, ReproduceEveryStepHoweverWritten) {
  for (const Writing& writing : AllWritings()) {
    SCOPED_TRACE(WritingName(writing));
    const BestFitResult best = FitRecorded(GetParam().motion, writing);
    EXPECT_EQ(best.StepsOutside(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Engine, KnownMotions, testing::ValuesIn(kKnownMotions));

TEST(BestFit, ReproducesGeneratedMotionsAndNeverFewerStepsThanClassic) {
  constexpr int kMotions = 150;
  for (const Writing& writing : AllWritings()) {
    SCOPED_TRACE(WritingName(writing));
    MotionGenerator generator(20261224);
    int full = 0;
    for (int i = 0; i < kMotions; ++i) {
      const EngineMotion motion = generator.Next();
      full += FitRecorded(motion, writing).StepsOutside() == 0;
    }
    EXPECT_GE(full, kMotions * 99 / 100);
  }
}

// A walk of 3.2 px per tick in truncated pixels: 0, 3, 6, 9, 12, 16, ...
// Fitting the written values instead of what they stand for gives 3.1666663,
// with 9 of the 20 steps a pixel short.
TEST(BestFit, TruncatedWalkReproducesEveryStep) {
  const Recorded walk =
      Record({MoveType::kConstant, 0, 3.2f, 0, 1, 20}, {Recording::kTruncated, 0});
  ASSERT_EQ(walk.positions[5], 16);
  const BestFitResult best =
      BestFit(walk.positions, walk.intervals, MoveType::kConstant, {3.2f, 0, 1});
  EXPECT_EQ(best.steps_reproduced, 20u);
  EXPECT_EQ(MeasureFit(walk.positions, walk.intervals, {3.2f, 0, 1}).steps_reproduced, 20u);
  EXPECT_LT(MeasureFit(walk.positions, walk.intervals, {3.1666663f, 0, 1}).steps_reproduced, 12u);
}

// A throw coming to rest at -52.1, written truncated as -52 for hundreds of
// steps: its replay must rest in (-53, -52].
TEST(BestFit, ThrowRestsWhereItWasRecorded) {
  const EngineMotion motion{MoveType::kFrictioned, 0, -1.6113f, 0, 0.97f, 670};
  const Writing truncated{Recording::kTruncated, 0};
  const BestFitResult best = FitRecorded(motion, truncated);
  EXPECT_EQ(best.steps_reproduced, 670u);
  const float rest = ReplayPositions(0, best.values, 670).back();
  EXPECT_GT(rest, -53.0f);
  EXPECT_LE(rest, -52.0f);
}

// A step or three written 3 px too far pull a fit of the largest excess
// towards them and most other steps out; set free, they leave the rest
// reproduced.
TEST(BestFit, WronglyWrittenStepsStayTheOnlyOnesOut) {
  struct Case {
    EngineMotion motion;
    Writing writing;
    std::vector<std::size_t> wrong;
  };
  const std::vector<Case> cases{
      {{MoveType::kConstant, 0, 3.7f, 0, 1, 60}, {Recording::kTruncated, 0}, {17}},
      {{MoveType::kConstant, 0, 3.7f, 0, 1, 1250}, {Recording::kTruncated, 2}, {40, 700, 1111}},
      {{MoveType::kFrictioned, 0, 14.118f, 0, 0.97f, 300},
       {Recording::kTruncated, 2},
       {9, 150, 222}},
      {{MoveType::kFrictioned, 0, 14.118f, 0, 0.97f, 1250}, {Recording::kTruncated, 2}, {1113}},
      {{MoveType::kAccelerated, 0, -8.84f, 0.3f, 1, 60}, {Recording::kTruncated, 0}, {30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MoveTypeName(c.motion.move) + ", " + WritingName(c.writing));
    Recorded recorded = Record(c.motion, c.writing);
    for (const std::size_t k : c.wrong) recorded.positions[k] += 3;
    recorded.intervals = StepIntervals(recorded.positions, recorded.places, c.writing.recording);
    const FitValues start = ClassicStart(recorded.positions, c.motion.move, c.writing.places);
    const BestFitResult best =
        BestFit(recorded.positions, recorded.intervals, c.motion.move, start);
    ExpectSound(best, recorded.positions, recorded.intervals, c.motion.move, start);
    EXPECT_EQ(best.StepsOutside(), c.wrong.size());
  }
}

// Far from 0 the positions' floats are coarser than the velocity's, so that
// the velocities with the largest smallest margin form a run of floats far
// wider than the few a local search looks at; the fit takes its middle.
TEST(BestFit, ConstantVelocityIsTheMiddleOfTheBestRun) {
  const Recorded walk =
      Record({MoveType::kConstant, 6000, 2.75f, 0, 1, 30}, {Recording::kTruncated, 0});
  const BestFitResult best = BestFit(walk.positions, walk.intervals, MoveType::kConstant, {});
  ASSERT_EQ(best.StepsOutside(), 0u);
  const auto margin = [&](float velocity) {
    float smallest = std::numeric_limits<float>::infinity();
    const std::vector<float> replay = ReplayPositions(walk.positions, {velocity, 0, 1});
    for (std::size_t k = 1; k < replay.size(); ++k) {
      const StepInterval& interval = walk.intervals[k];
      smallest = std::min({smallest, replay[k] - interval.low, interval.high - replay[k]});
    }
    return smallest;
  };
  const float best_margin = margin(best.values.velocity);
  int64_t first = FloatOrder(best.values.velocity);
  int64_t last = first;
  while (margin(FloatOfOrder(first - 1)) == best_margin) --first;
  while (margin(FloatOfOrder(last + 1)) == best_margin) ++last;
  EXPECT_GT(last - first, 8);
  EXPECT_LE(std::llabs(first + last - 2 * FloatOrder(best.values.velocity)), 1);
  for (const int64_t away : {int64_t{-4096}, int64_t{-64}, int64_t{64}, int64_t{4096}}) {
    EXPECT_LE(margin(FloatOfOrder(FloatOrder(best.values.velocity) + away)), best_margin);
  }
}

struct EdgeCase {
  std::string name;
  std::vector<double> positions;
  MoveType move;
  std::size_t reproduced;  // at least
  double deviation;        // at most
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
  *out << c.name << ", " << MoveTypeName(c.move);
}

class EdgeCases : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCases, ReproduceAndLandAsCloseAsExpected) {
  const EdgeCase& c = GetParam();
  const std::vector<StepInterval> rounded = StepIntervals(c.positions, {}, Recording::kRounded);
  const FitValues start = ClassicStart(c.positions, c.move);
  const BestFitResult best = BestFit(c.positions, rounded, c.move, start);
  ExpectSound(best, c.positions, rounded, c.move, start);
  EXPECT_GE(best.steps_reproduced, c.reproduced);
  EXPECT_LE(best.deviation, c.deviation);
}

const std::vector<double> kStops{0, 10, 18, 24, 28, 30, 31, 31, 31, 31};
const std::vector<double> kTurnsBack{0, -8, -15, -20, -23, -24, -23, -20, -15};
const std::vector<double> kStill{3, 3, 3, 3, 3};
const std::vector<double> kInt32Range{-2147483648.0, -1e9, 2e8, 1.2e9, 2147483647.0};
const std::vector<double> kNearFloatMax{0, 1e38, 2e38, 3e38};

// Where no values reproduce every step, fewer steps outside count before
// closeness: "stops" (accelerated) keeps the classic values, 2.42 px off,
// which reproduce 2 steps where the closest values (1.65 px off) reproduce 1.
// In "int32 range" no values reproduce a step, and the fit (2.6e8 px off, the
// closest values 1.3e8) misses the three steps a float can reproduce by less.
INSTANTIATE_TEST_SUITE_P(
    Motions, EdgeCases,
    testing::Values(EdgeCase{"no position", {}, MoveType::kFrictioned, 0, 0},
                    EdgeCase{"one position", {7}, MoveType::kAccelerated, 0, 0},
                    EdgeCase{"two positions", {2, 9}, MoveType::kConstant, 1, 0},
                    EdgeCase{"two positions", {2, 9}, MoveType::kAccelerated, 1, 0},
                    EdgeCase{"two positions", {2, 9}, MoveType::kFrictioned, 1, 0},
                    EdgeCase{"three positions", {0, 4, 7}, MoveType::kAccelerated, 2, 0},
                    EdgeCase{"never moves", kStill, MoveType::kConstant, 4, 0},
                    EdgeCase{"never moves", kStill, MoveType::kAccelerated, 4, 0},
                    EdgeCase{"never moves", kStill, MoveType::kFrictioned, 4, 0},
                    EdgeCase{"stops", kStops, MoveType::kFrictioned, 2, 1.237},
                    EdgeCase{"stops", kStops, MoveType::kAccelerated, 2, 2.42},
                    EdgeCase{"turns back", kTurnsBack, MoveType::kAccelerated, 8, 0.43},
                    EdgeCase{"turns back", kTurnsBack, MoveType::kFrictioned, 0, 4.56},
                    EdgeCase{"int32 range", kInt32Range, MoveType::kConstant, 0, 2.7e8},
                    EdgeCase{"near the float maximum", kNearFloatMax, MoveType::kConstant, 0, 0},
                    EdgeCase{"near the float maximum", kNearFloatMax, MoveType::kAccelerated, 0,
                             0}));

// The classic frictioned fit of 0, 0, 5, 10 has friction 2.5e16 and replays to
// infinity; a start of NaN replays to NaN.
TEST(BestFit, StartsThatLeaveTheFloatRange) {
  const std::vector<double> positions{0, 0, 5, 10};
  const std::vector<StepInterval> rounded = StepIntervals(positions, {}, Recording::kRounded);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const FitValues& start :
       {ClassicStart(positions, MoveType::kFrictioned), FitValues{nan, nan, nan}}) {
    const BestFitResult best = BestFit(positions, rounded, MoveType::kFrictioned, start);
    ExpectSound(best, positions, rounded, MoveType::kFrictioned, start);
    EXPECT_LT(best.deviation, 5);
  }
}

TEST(BestFit, PositionsBeyondTheFloatRangeKeepTheStart) {
  const std::vector<double> positions{0, 1e39, 2e39};
  const BestFitResult best = BestFit(positions, StepIntervals(positions, {}, Recording::kRounded),
                                     MoveType::kConstant, {1, 0, 1});
  EXPECT_EQ(best.values.velocity, 1.0f);
  EXPECT_EQ(best.deviation, kInfinity);
  EXPECT_EQ(best.steps_reproduced, 0u);
}

}  // namespace
}  // namespace kestrum
