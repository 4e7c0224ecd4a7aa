#include "motion/motion_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fit_texts.h"
#include "numeric/whole_power.h"

namespace kestrum {
namespace {

using testing_texts::Text;
using testing_texts::Texts;
using Strings = std::vector<std::string>;

// A series left unset is one the case does not pin down.
struct FitCase {
  const char* name;
  std::vector<int32_t> positions;
  MoveType move;
  std::vector<int32_t> vel;
  std::vector<int32_t> acc;
  std::optional<Strings> mul;
  Strings moment;
  std::string velocity;
  std::string friction;
  std::string accel;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitExamples : public testing::TestWithParam<FitCase> {};

TEST_P(FitExamples, GiveTheExpectedSeriesAndResults) {
  const FitCase& c = GetParam();
  const std::optional<MotionFit> fit = FitMotion(c.positions, c.move);
  ASSERT_TRUE(fit.has_value());
  EXPECT_EQ(fit->vel, c.vel);
  EXPECT_EQ(fit->acc, c.acc);
  if (c.mul) {
    EXPECT_EQ(Texts(fit->mul), *c.mul);
  }
  EXPECT_EQ(Texts(fit->moment), c.moment);
  EXPECT_EQ(Text(fit->velocity), c.velocity);
  EXPECT_EQ(Text(fit->friction), c.friction);
  EXPECT_EQ(Text(fit->accel), c.accel);
}

const Strings SlowingMul{"0.899999976158142", "0.888888895511627", "0.875"};

INSTANTIATE_TEST_SUITE_P(
    Moves, FitExamples,
    testing::Values(FitCase{"Accelerated",
                            {0, 3, 8, 15},
                            kAccelerated,
                            {3, 5, 7},
                            {2, 2},
                            Strings{"1.66666662693024", "1.39999997615814"},
                            {"1", "1", "1"},
                            "1",
                            "1",
                            "2"},
                    FitCase{"Constant",
                            {0, 10, 20, 30},
                            kConstant,
                            {10, 10, 10},
                            {0, 0},
                            Strings{"1", "1"},
                            {},
                            "10",
                            "1",
                            "0"},
                    FitCase{"Halving",
                            {0, 8, 12, 14},
                            kFrictioned,
                            {8, 4, 2},
                            {-4, -2},
                            Strings{"0.5", "0.5"},
                            {"16", "16", "16"},
                            "16",
                            "0.5",
                            "0"},
                    FitCase{"SlowingFrictioned",
                            {0, 10, 19, 27, 34},
                            kFrictioned,
                            {10, 9, 8, 7},
                            {-1, -1, -1},
                            SlowingMul,
                            {"11.2617301940918", "11.4143915176392", "11.4262933731079",
                             "11.2594861984253"},
                            "11.3404750823975",
                            "0.887962996959686",
                            "0"},
                    // 1e-8 instead of 1e-16 in the ratios moves none of them to another float.
                    FitCase{"SlowingAccelerated",
                            {0, 10, 19, 27, 34},
                            kAccelerated,
                            {10, 9, 8, 7},
                            {-1, -1, -1},
                            SlowingMul,
                            {"11", "11", "11", "11"},
                            "11",
                            "1",
                            "-1"},
                    FitCase{"SlowingConstant",
                            {0, 10, 19, 27, 34},
                            kConstant,
                            {10, 9, 8, 7},
                            {-1, -1, -1},
                            SlowingMul,
                            {},
                            "8.5",
                            "1",
                            "0"},
                    FitCase{"NegativeFrictioned",
                            {100, 90, 81, 73},
                            kFrictioned,
                            {-10, -9, -8},
                            {1, 1},
                            Strings{"0.899999976158142", "0.888888895511627"},
                            {"-11.1801242828369", "-11.2495651245117", "-11.1796922683716"},
                            "-11.2031278610229",
                            "0.894444465637207",
                            "0"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ZeroSteps, FitExamples,
    testing::Values(FitCase{"StopsAfterOneStep",
                            {0, 5, 5, 5},
                            kFrictioned,
                            {5, 0, 0},
                            {-5, 0},
                            Strings{"0", "0"},
                            {"4.99999992153375E16", "0", "0"},
                            "1.66666667630264E16",
                            "0",
                            "0"},
                    // Friction^3 = 1.6e49 makes the last estimate 3.2e-49, which underflows to 0.
                    FitCase{"StartsAtRest",
                            {0, 0, 5, 10},
                            kFrictioned,
                            {0, 5, 5},
                            {5, 0},
                            Strings{"4.99999992153375E16", "1"},
                            {"0", "8.00000018993782E-33", "0"},
                            "9.99999993922529E-9",
                            "2.49999996076687E16",
                            "0"},
                    FitCase{"StandsStill",
                            {0, 0, 0, 0},
                            kFrictioned,
                            {0, 0, 0},
                            {0, 0},
                            Strings{"0", "0"},
                            {"0", "0", "0"},
                            "9.99999993922529E-9",
                            "0",
                            "0"},
                    // The ratio 0 / (-5 + 1e-8) is a negative zero.
                    FitCase{"BackThenStop",
                            {10, 5, 5},
                            kConstant,
                            {-5, 0},
                            {5},
                            Strings{"0"},
                            {},
                            "-2.5",
                            "1",
                            "0"},
                    FitCase{"EvenlySpacedFrictioned",
                            {0, 10, 20, 30},
                            kFrictioned,
                            {10, 10, 10},
                            {0, 0},
                            Strings{"1", "1"},
                            {"10", "10", "10"},
                            "10",
                            "1",
                            "0"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FewPositionsAndOtherTypes, FitExamples,
    testing::Values(
        FitCase{"TwoPositions", {3, 10}, kConstant, {7}, {}, Strings{}, {}, "7", "1", "0"},
        FitCase{"NoneSelected",
                {0, 10, 19, 27, 34},
                kNoMoveType,
                {10, 9, 8, 7},
                {-1, -1, -1},
                SlowingMul,
                {},
                "8.5",
                "1",
                "0"},
        FitCase{
            "UnknownType", {0, 3, 8, 15}, 7, {3, 5, 7}, {2, 2}, std::nullopt, {}, "5", "1", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(IntegerWrapAround, FitExamples,
                         testing::Values(FitCase{"FullRangeStep",
                                                 {INT32_MIN, INT32_MAX},
                                                 kConstant,
                                                 {-1},
                                                 {},
                                                 Strings{},
                                                 {},
                                                 "-1",
                                                 "1",
                                                 "0"},
                                         FitCase{"SecondDifference",
                                                 {0, INT32_MAX, -2},
                                                 kConstant,
                                                 {INT32_MAX, INT32_MAX},
                                                 {0},
                                                 Strings{"1"},
                                                 {},
                                                 "2147483648",
                                                 "1",
                                                 "0"},
                                         FitCase{"WrappedSecondDifference",
                                                 {0, INT32_MIN, 0},
                                                 kAccelerated,
                                                 {INT32_MIN, INT32_MIN},
                                                 {0},
                                                 Strings{"1"},
                                                 {"-2147483648", "-2147483648"},
                                                 "-2147483648",
                                                 "1",
                                                 "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// 2^24 + 1 rounds back to 2^24 at each addition; an extended total would give 5592406.
TEST(FitRunningSums, RoundToFloatAfterEveryAddition) {
  const std::vector<int32_t> positions{0, 16777216, 16777217, 16777218};
  const std::optional<MotionFit> fit = FitMotion(positions, kConstant);
  ASSERT_TRUE(fit.has_value());
  EXPECT_EQ(Text(fit->velocity), "5592405.5");
}

TEST(FitRatios, KeepTheSignOfZero) {
  const std::optional<MotionFit> fit = FitMotion(std::vector<int32_t>{10, 5, 5}, kConstant);
  ASSERT_TRUE(fit.has_value());
  EXPECT_TRUE(std::signbit(fit->mul[0]));
}

// Friction about 2.2e15: its 21st power and beyond exceed the double range.
TEST(FitFriction, PowerBeyondDoubleRangeGivesZeroEstimate) {
  std::vector<int32_t> positions{0, 0};
  for (int32_t p = 5; positions.size() < 25; p += 5) positions.push_back(p);
  const std::optional<MotionFit> fit = FitMotion(positions, kFrictioned);
  ASSERT_TRUE(fit.has_value());
  ASSERT_TRUE(std::isinf(WholePower(fit->friction, 21)));
  for (std::size_t i = 2; i < fit->moment.size(); ++i) EXPECT_EQ(Text(fit->moment[i]), "0") << i;
  EXPECT_EQ(Text(fit->velocity), "9.99999993922529E-9");
}

TEST(FitFriction, FrictionedAfterAcceleratedReportsNoAccel) {
  const std::vector<int32_t> positions{0, 10, 19, 27, 34};
  ASSERT_EQ(Text(FitMotion(positions, kAccelerated)->accel), "-1");
  EXPECT_EQ(Text(FitMotion(positions, kFrictioned)->accel), "0");
}

struct DataCase {
  std::size_t count;
  MoveType move;
  bool enough;
};

class EnoughData : public testing::TestWithParam<DataCase> {};

TEST_P(EnoughData, ConstantNeedsTwoPositionsTheOthersThree) {
  const DataCase& c = GetParam();
  const std::vector<int32_t> positions(c.count, 4);
  EXPECT_EQ(HasEnoughData(c.count, c.move), c.enough);
  EXPECT_EQ(FitMotion(positions, c.move).has_value(), c.enough);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, EnoughData,
    testing::Values(DataCase{0, kConstant, false}, DataCase{1, kConstant, false},
                    DataCase{1, kFrictioned, false}, DataCase{2, kConstant, true},
                    DataCase{2, kFrictioned, false}, DataCase{2, kAccelerated, false},
                    DataCase{2, kNoMoveType, false}, DataCase{2, 7, false},
                    DataCase{3, kFrictioned, true}, DataCase{3, kAccelerated, true},
                    DataCase{3, kNoMoveType, true}, DataCase{3, 7, true},
                    DataCase{2500, kFrictioned, true}));

}  // namespace
}  // namespace kestrum
