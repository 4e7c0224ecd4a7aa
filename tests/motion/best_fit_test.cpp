#include "motion/best_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine_motions.h"
#include "motion/motion_fit.h"
#include "motion/replay.h"

namespace kestrum {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The classic fit of the positions rounded to whole numbers, as the classic
// fit of pixel recordings; the neutral values when it has too little data.
FitValues ClassicStart(const std::vector<double>& positions, MoveType move) {
  Positions whole;
  for (const double p : positions) whole.values.push_back(std::round(p));
  const std::optional<MotionFit> fit = FitMotion(whole, move);
  if (!fit) return {};
  return fit->values;
}

// How far the start is off with the values the move does not fit left neutral;
// NaN counts as infinitely far.
double StartDeviation(const std::vector<double>& positions, MoveType move, const FitValues& start) {
  const float deviation =
      ReplayDeviation(positions, {start.velocity, move == MoveType::kAccelerated ? start.accel : 0,
                                  move == MoveType::kFrictioned ? start.friction : 1});
  return std::isnan(deviation) ? kInfinity : deviation;
}

double TrueDeviation(const std::vector<double>& positions, const EngineMotion& motion) {
  return ReplayDeviation(positions, {motion.velocity, motion.accel, motion.friction});
}

// Checks what every best fit promises: the move's fixed values, the deviation
// of the values it returns, and no worse than its start.
void ExpectSound(const BestFitResult& best, const std::vector<double>& positions, MoveType move,
                 const FitValues& start) {
  if (move != MoveType::kAccelerated) {
    EXPECT_EQ(best.accel, 0.0f);
  }
  if (move != MoveType::kFrictioned) {
    EXPECT_EQ(best.friction, 1.0f);
  }
  const float replayed = ReplayDeviation(positions, {best.velocity, best.accel, best.friction});
  EXPECT_EQ(best.deviation, std::isnan(replayed) ? kInfinity : replayed);
  EXPECT_LE(best.deviation, StartDeviation(positions, move, start));
}

struct KnownMotion {
  std::string name;
  EngineMotion motion;
  Recording recording;
};

void PrintTo(const KnownMotion& c, std::ostream* out) {
  *out << c.name << ", " << RecordingName(c.recording);
}

std::vector<KnownMotion> KnownMotionTable() {
  const std::vector<std::pair<std::string, EngineMotion>> motions{
      {"slide", {MoveType::kFrictioned, 0, 14.118f, 0, 0.85f, 16}},
      {"thrown object", {MoveType::kFrictioned, 0, 5, 0, 0.97f, 30}},
      {"long slide to the left", {MoveType::kFrictioned, 120, -18.5f, 0, 0.93f, 80}},
      {"jump", {MoveType::kAccelerated, 0, -8.84f, 0.44f, 1, 39}},
      {"fall", {MoveType::kAccelerated, -95, 0, 0.55f, 1, 25}},
      {"walk", {MoveType::kConstant, 10, 3.7f, 0, 1, 40}},
      {"walk back", {MoveType::kConstant, 0, -2.25f, 0, 1, 12}},
  };
  std::vector<KnownMotion> cases;
  for (const auto& [name, motion] : motions) {
    for (const Recording recording :
         {Recording::kTruncated, Recording::kRounded, Recording::kDecimals}) {
      cases.push_back({name, motion, recording});
    }
  }
  return cases;
}

class KnownMotions : public testing::TestWithParam<KnownMotion> {};

TEST_P(KnownMotions, AsCloseAsTheMakingValuesAndTheClassicFit) {
  const EngineMotion& motion = GetParam().motion;
  const std::vector<double> positions = RecordedPositions(motion, GetParam().recording);
  const FitValues classic = ClassicStart(positions, motion.move);
  const BestFitResult best = BestFit(positions, motion.move, classic);
  ExpectSound(best, positions, motion.move, classic);
  EXPECT_LE(best.deviation, TrueDeviation(positions, motion));
}

INSTANTIATE_TEST_SUITE_P(Engine, KnownMotions, testing::ValuesIn(KnownMotionTable()));

TEST(BestFit, LandsAsCloseAsTheMakingValuesOnMostEngineMotions) {
  constexpr int kMotions = 400;
  for (const Recording recording :
       {Recording::kTruncated, Recording::kRounded, Recording::kDecimals}) {
    MotionGenerator generator(20261224);
    int as_close = 0;
    for (int i = 0; i < kMotions; ++i) {
      const EngineMotion motion = generator.Next();
      const std::vector<double> positions = RecordedPositions(motion, recording);
      const FitValues classic = ClassicStart(positions, motion.move);
      const BestFitResult best = BestFit(positions, motion.move, classic);
      ExpectSound(best, positions, motion.move, classic);
      if (best.deviation <= TrueDeviation(positions, motion)) ++as_close;
    }
    const double share = static_cast<double>(as_close) / kMotions;
    std::cout << RecordingName(recording) << ": " << share * 100
              << "% as close as the making values\n";
    EXPECT_GE(share, 0.95) << RecordingName(recording);
  }
}

TEST(BestFit, LongMotionsOfEveryMove) {
  for (const EngineMotion& motion : {EngineMotion{MoveType::kFrictioned, 0, 14.118f, 0, 0.998f, 1249},
                                     EngineMotion{MoveType::kAccelerated, 300, -8.84f, 0.0137f, 1, 1249},
                                     EngineMotion{MoveType::kConstant, -20, 1.3f, 0, 1, 1249}}) {
    const std::vector<double> positions = RecordedPositions(motion, Recording::kTruncated);
    const FitValues classic = ClassicStart(positions, motion.move);
    const BestFitResult best = BestFit(positions, motion.move, classic);
    ExpectSound(best, positions, motion.move, classic);
    EXPECT_LE(best.deviation, TrueDeviation(positions, motion)) << MoveTypeName(motion.move);
  }
}

struct EdgeCase {
  std::string name;
  std::vector<double> positions;
  MoveType move;
  double deviation;  // at most
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
  *out << c.name << ", " << MoveTypeName(c.move);
}

class EdgeCases : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCases, FitsAsCloseAsExpected) {
  const EdgeCase& c = GetParam();
  const FitValues classic = ClassicStart(c.positions, c.move);
  const BestFitResult best = BestFit(c.positions, c.move, classic);
  ExpectSound(best, c.positions, c.move, classic);
  EXPECT_LE(best.deviation, c.deviation);
}

const std::vector<double> kStops{0, 10, 18, 24, 28, 30, 31, 31, 31, 31};
const std::vector<double> kTurnsBack{0, -8, -15, -20, -23, -24, -23, -20, -15};
const std::vector<double> kStill{3, 3, 3, 3, 3};
const std::vector<double> kInt32Range{-2147483648.0, -1e9, 2e8, 1.2e9, 2147483647.0};
const std::vector<double> kNearFloatMax{0, 1e38, 2e38, 3e38};

INSTANTIATE_TEST_SUITE_P(
    Motions, EdgeCases,
    testing::Values(EdgeCase{"no position", {}, MoveType::kFrictioned, 0},
                    EdgeCase{"one position", {7}, MoveType::kAccelerated, 0},
                    EdgeCase{"two positions", {2, 9}, MoveType::kConstant, 0},
                    EdgeCase{"two positions", {2, 9}, MoveType::kAccelerated, 0},
                    EdgeCase{"two positions", {2, 9}, MoveType::kFrictioned, 0},
                    EdgeCase{"three positions", {0, 4, 7}, MoveType::kAccelerated, 0},
                    EdgeCase{"never moves", kStill, MoveType::kConstant, 0},
                    EdgeCase{"never moves", kStill, MoveType::kAccelerated, 0},
                    EdgeCase{"never moves", kStill, MoveType::kFrictioned, 0},
                    EdgeCase{"stops", kStops, MoveType::kFrictioned, 1.237},
                    EdgeCase{"stops", kStops, MoveType::kAccelerated, 1.66},
                    EdgeCase{"turns back", kTurnsBack, MoveType::kAccelerated, 0.43},
                    EdgeCase{"turns back", kTurnsBack, MoveType::kFrictioned, 4.56},
                    EdgeCase{"int32 range", kInt32Range, MoveType::kConstant, 1.34e8},
                    EdgeCase{"near the float maximum", kNearFloatMax, MoveType::kConstant, 0},
                    EdgeCase{"near the float maximum", kNearFloatMax, MoveType::kAccelerated, 0}));

// The classic frictioned fit of 0, 0, 5, 10 has friction 2.5e16 and replays to
// infinity; a start of NaN replays to NaN.
TEST(BestFit, StartsThatLeaveTheFloatRange) {
  const std::vector<double> positions{0, 0, 5, 10};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const FitValues& start : {ClassicStart(positions, MoveType::kFrictioned), FitValues{nan, nan, nan}}) {
    const BestFitResult best = BestFit(positions, MoveType::kFrictioned, start);
    ExpectSound(best, positions, MoveType::kFrictioned, start);
    EXPECT_LT(best.deviation, 5);
  }
}

TEST(BestFit, PositionsBeyondTheFloatRangeKeepTheStart) {
  const BestFitResult best = BestFit(std::vector<double>{0, 1e39, 2e39}, MoveType::kConstant, {1, 0, 1});
  EXPECT_EQ(best.velocity, 1.0f);
  EXPECT_EQ(best.deviation, kInfinity);
}

}  // namespace
}  // namespace kestrum
