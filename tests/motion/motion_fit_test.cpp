#include "motion/motion_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fit_texts.h"

namespace kestrum {
namespace {

using testing_texts::Text;
using testing_texts::Texts;
using Strings = std::vector<std::string>;

// A series left unset is one the case does not pin down.
struct FitCase {
  const char* Name;
  std::vector<int32_t> Positions;
  TMoveType Move;
  std::vector<int32_t> Vel;
  std::vector<int32_t> Acc;
  std::optional<Strings> Mul;
  Strings Moment;
  std::string Velocity;
  std::string Friction;
  std::string Accel;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.Name; }

class FitExamples : public testing::TestWithParam<FitCase> {};

TEST_P(FitExamples, GiveTheExpectedSeriesAndResults) {
  const FitCase& c = GetParam();
  const std::optional<TMotionFit> fit = FitMotion(c.Positions, c.Move);
  ASSERT_TRUE(fit.has_value());
  EXPECT_EQ(fit->Vel, c.Vel);
  EXPECT_EQ(fit->Acc, c.Acc);
  if (c.Mul) {
    EXPECT_EQ(Texts(fit->Mul), *c.Mul);
  }
  EXPECT_EQ(Texts(fit->Moment), c.Moment);
  EXPECT_EQ(Text(fit->Velocity), c.Velocity);
  EXPECT_EQ(Text(fit->Friction), c.Friction);
  EXPECT_EQ(Text(fit->Accel), c.Accel);
}

const Strings SlowingMul{"0.899999976158142", "0.888888895511627", "0.875"};

INSTANTIATE_TEST_SUITE_P(
    Moves, FitExamples,
    testing::Values(FitCase{"Accelerated",
                            {0, 3, 8, 15},
                            mtAccelerated,
                            {3, 5, 7},
                            {2, 2},
                            Strings{"1.66666662693024", "1.39999997615814"},
                            {"1", "1", "1"},
                            "1",
                            "1",
                            "2"},
                    FitCase{"Constant",
                            {0, 10, 20, 30},
                            mtConstant,
                            {10, 10, 10},
                            {0, 0},
                            Strings{"1", "1"},
                            {},
                            "10",
                            "1",
                            "0"},
                    FitCase{"Halving",
                            {0, 8, 12, 14},
                            mtFrictioned,
                            {8, 4, 2},
                            {-4, -2},
                            Strings{"0.5", "0.5"},
                            {"16", "16", "16"},
                            "16",
                            "0.5",
                            "0"},
                    FitCase{"SlowingFrictioned",
                            {0, 10, 19, 27, 34},
                            mtFrictioned,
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
                            mtAccelerated,
                            {10, 9, 8, 7},
                            {-1, -1, -1},
                            SlowingMul,
                            {"11", "11", "11", "11"},
                            "11",
                            "1",
                            "-1"},
                    FitCase{"SlowingConstant",
                            {0, 10, 19, 27, 34},
                            mtConstant,
                            {10, 9, 8, 7},
                            {-1, -1, -1},
                            SlowingMul,
                            {},
                            "8.5",
                            "1",
                            "0"},
                    FitCase{"NegativeFrictioned",
                            {100, 90, 81, 73},
                            mtFrictioned,
                            {-10, -9, -8},
                            {1, 1},
                            Strings{"0.899999976158142", "0.888888895511627"},
                            {"-11.1801242828369", "-11.2495651245117", "-11.1796922683716"},
                            "-11.2031278610229",
                            "0.894444465637207",
                            "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    ZeroSteps, FitExamples,
    testing::Values(FitCase{"StopsAfterOneStep",
                            {0, 5, 5, 5},
                            mtFrictioned,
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
                            mtFrictioned,
                            {0, 5, 5},
                            {5, 0},
                            Strings{"4.99999992153375E16", "1"},
                            {"0", "8.00000018993782E-33", "0"},
                            "9.99999993922529E-9",
                            "2.49999996076687E16",
                            "0"},
                    FitCase{"StandsStill",
                            {0, 0, 0, 0},
                            mtFrictioned,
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
                            mtConstant,
                            {-5, 0},
                            {5},
                            Strings{"0"},
                            {},
                            "-2.5",
                            "1",
                            "0"},
                    FitCase{"EvenlySpacedFrictioned",
                            {0, 10, 20, 30},
                            mtFrictioned,
                            {10, 10, 10},
                            {0, 0},
                            Strings{"1", "1"},
                            {"10", "10", "10"},
                            "10",
                            "1",
                            "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    FewPositionsAndOtherTypes, FitExamples,
    testing::Values(
        FitCase{"TwoPositions", {3, 10}, mtConstant, {7}, {}, Strings{}, {}, "7", "1", "0"},
        FitCase{"NoneSelected",
                {0, 10, 19, 27, 34},
                mtNone,
                {10, 9, 8, 7},
                {-1, -1, -1},
                SlowingMul,
                {},
                "8.5",
                "1",
                "0"},
        FitCase{
            "UnknownType", {0, 3, 8, 15}, 7, {3, 5, 7}, {2, 2}, std::nullopt, {}, "5", "1", "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(IntegerWrapAround, FitExamples,
                         testing::Values(FitCase{"FullRangeStep",
                                                 {INT32_MIN, INT32_MAX},
                                                 mtConstant,
                                                 {-1},
                                                 {},
                                                 Strings{},
                                                 {},
                                                 "-1",
                                                 "1",
                                                 "0"},
                                         FitCase{"SecondDifference",
                                                 {0, INT32_MAX, -2},
                                                 mtConstant,
                                                 {INT32_MAX, INT32_MAX},
                                                 {0},
                                                 Strings{"1"},
                                                 {},
                                                 "2147483648",
                                                 "1",
                                                 "0"},
                                         FitCase{"WrappedSecondDifference",
                                                 {0, INT32_MIN, 0},
                                                 mtAccelerated,
                                                 {INT32_MIN, INT32_MIN},
                                                 {0},
                                                 Strings{"1"},
                                                 {"-2147483648", "-2147483648"},
                                                 "-2147483648",
                                                 "1",
                                                 "0"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// 2^24 + 1 rounds back to 2^24 at each addition; an extended total would give 5592406.
TEST(FitRunningSums, RoundToFloatAfterEveryAddition) {
  const std::optional<TMotionFit> fit = FitMotion({{0, 16777216, 16777217, 16777218}}, mtConstant);
  ASSERT_TRUE(fit.has_value());
  EXPECT_EQ(Text(fit->Velocity), "5592405.5");
}

TEST(FitRatios, KeepTheSignOfZero) {
  const std::optional<TMotionFit> fit = FitMotion({{10, 5, 5}}, mtConstant);
  ASSERT_TRUE(fit.has_value());
  EXPECT_TRUE(std::signbit(fit->Mul[0]));
}

// Friction about 2.2e15: its 21st power and beyond exceed the double range.
TEST(FitFriction, PowerBeyondDoubleRangeGivesZeroEstimate) {
  std::vector<int32_t> positions{0, 0};
  for (int32_t p = 5; positions.size() < 25; p += 5) positions.push_back(p);
  const std::optional<TMotionFit> fit = FitMotion(positions, mtFrictioned);
  ASSERT_TRUE(fit.has_value());
  ASSERT_TRUE(std::isinf(std::pow(static_cast<double>(fit->Friction), 21.0)));
  for (std::size_t i = 2; i < fit->Moment.size(); ++i) EXPECT_EQ(Text(fit->Moment[i]), "0") << i;
  EXPECT_EQ(Text(fit->Velocity), "9.99999993922529E-9");
}

TEST(FitFriction, FrictionedAfterAcceleratedReportsNoAccel) {
  const std::vector<int32_t> positions{0, 10, 19, 27, 34};
  ASSERT_EQ(Text(FitMotion(positions, mtAccelerated)->Accel), "-1");
  EXPECT_EQ(Text(FitMotion(positions, mtFrictioned)->Accel), "0");
}

struct DataCase {
  std::size_t Count;
  TMoveType Move;
  bool Enough;
};

class EnoughData : public testing::TestWithParam<DataCase> {};

TEST_P(EnoughData, ConstantNeedsTwoPositionsTheOthersThree) {
  const DataCase& c = GetParam();
  const std::vector<int32_t> positions(c.Count, 4);
  EXPECT_EQ(HasEnoughData(c.Count, c.Move), c.Enough);
  EXPECT_EQ(FitMotion(positions, c.Move).has_value(), c.Enough);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, EnoughData,
    testing::Values(DataCase{0, mtConstant, false}, DataCase{1, mtConstant, false},
                    DataCase{1, mtFrictioned, false}, DataCase{2, mtConstant, true},
                    DataCase{2, mtFrictioned, false}, DataCase{2, mtAccelerated, false},
                    DataCase{2, mtNone, false}, DataCase{2, 7, false},
                    DataCase{3, mtFrictioned, true}, DataCase{3, mtAccelerated, true},
                    DataCase{3, mtNone, true}, DataCase{3, 7, true},
                    DataCase{2500, mtFrictioned, true}));

}  // namespace
}  // namespace kestrum
