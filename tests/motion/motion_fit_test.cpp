/*
 * Checks the fit of a motion's velocity, friction and acceleration to a list of positions. The fit
 * first derives series from the positions: steps, second differences, ratios of neighbouring steps
 * and, for frictioned and accelerated moves, an estimate of the starting velocity from each step.
 * The three results are then means over these series or fixed values, depending on the move type.
 * Most cases are rows of one table type run through a single test body; the separate tests after
 * them cover rounding, the sign of zero, overflow, repeated fits and the number of positions
 * needed.
 */
#include "motion/motion_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fit_texts.h"
#include "numeric/whole_power.h"
#include "support/positions_of.h"

namespace kestrum {
namespace {

using testing_texts::Text;
using testing_texts::Texts;
using Strings = std::vector<std::string>;

// A series left unset is one the case does not pin down.
struct FitCase {
  // Also the suffix of the test's name, so it has to be unique within its suite and made of
  // letters, digits and underscores.
  const char* name;
  std::vector<int32_t> positions;
  StoredMoveType move;
  std::vector<int32_t> vel;
  // One shorter than vel, like mul: n positions give n - 1 steps and n - 2 pairs of neighbouring
  // steps.
  std::vector<int32_t> acc;
  std::optional<Strings> mul;
  // The starting velocity as estimated from each step; empty where the move is fitted as constant.
  Strings moment;
  std::string velocity;
  std::string friction;
  std::string accel;
};

// GoogleTest finds this by argument lookup and prints the name for a failing case; otherwise it
// would dump the bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitExamples : public testing::TestWithParam<FitCase> {};

TEST_P(FitExamples, GiveTheExpectedSeriesAndResults) {
  const FitCase& c = GetParam();
  const std::optional<MotionFit> fit = FitMotion(WholePixels(c.positions), c.move);
  // Stops the case here when there is no fit, since the lines below dereference it.
  ASSERT_TRUE(fit.has_value());
  EXPECT_EQ(AsIntegers(fit->steps.vel), c.vel);
  EXPECT_EQ(AsIntegers(fit->steps.acc), c.acc);
  if (c.mul) {
    EXPECT_EQ(Texts(fit->steps.mul), *c.mul);
  }
  EXPECT_EQ(Texts(fit->steps.moment), c.moment);
  // The texts carry up to 15 digits, more than the 9 that tell any two floats apart, so a result
  // that is one float off fails.
  EXPECT_EQ(Text(fit->values.velocity), c.velocity);
  EXPECT_EQ(Text(fit->values.friction), c.friction);
  EXPECT_EQ(Text(fit->values.accel), c.accel);
}

// 9 / 10, 8 / 9 and 7 / 8, each rounded to float. The ratios depend on the positions alone, so
// cases of different move types share them.
const Strings SlowingMul{"0.899999976158142", "0.888888895511627", "0.875"};

// A frictioned fit averages the ratios and divides step k, counted from 1, by the k-th power of
// that friction: 10 / 0.887963 = 11.2617, then 9 / 0.788478 = 11.4144, and the mean of the four
// estimates is the velocity 11.3405. An accelerated fit averages the second differences and takes
// k times that mean off step k, so 3 - 2, 5 - 4 and 7 - 6 all give 1. A constant fit makes no
// estimates and reports the mean step, 34 / 4 = 8.5.
INSTANTIATE_TEST_SUITE_P(
    Moves, FitExamples,
    testing::Values(FitCase{"Accelerated",
                            {0, 3, 8, 15},
                            MoveType::kAccelerated,
                            {3, 5, 7},
                            {2, 2},
                            Strings{"1.66666662693024", "1.39999997615814"},
                            {"1", "1", "1"},
                            "1",
                            "1",
                            "2"},
                    FitCase{"Constant",
                            {0, 10, 20, 30},
                            MoveType::kConstant,
                            {10, 10, 10},
                            {0, 0},
                            Strings{"1", "1"},
                            {},
                            "10",
                            "1",
                            "0"},
                    FitCase{"Halving",
                            {0, 8, 12, 14},
                            MoveType::kFrictioned,
                            {8, 4, 2},
                            {-4, -2},
                            Strings{"0.5", "0.5"},
                            {"16", "16", "16"},
                            "16",
                            "0.5",
                            "0"},
                    FitCase{"SlowingFrictioned",
                            {0, 10, 19, 27, 34},
                            MoveType::kFrictioned,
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
                            MoveType::kAccelerated,
                            {10, 9, 8, 7},
                            {-1, -1, -1},
                            SlowingMul,
                            {"11", "11", "11", "11"},
                            "11",
                            "1",
                            "-1"},
                    FitCase{"SlowingConstant",
                            {0, 10, 19, 27, 34},
                            MoveType::kConstant,
                            {10, 9, 8, 7},
                            {-1, -1, -1},
                            SlowingMul,
                            {},
                            "8.5",
                            "1",
                            "0"},
                    FitCase{"NegativeFrictioned",
                            {100, 90, 81, 73},
                            MoveType::kFrictioned,
                            {-10, -9, -8},
                            {1, 1},
                            Strings{"0.899999976158142", "0.888888895511627"},
                            {"-11.1801242828369", "-11.2495651245117", "-11.1796922683716"},
                            "-11.2031278610229",
                            "0.894444465637207",
                            "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A tiny term in the divisors keeps a step or friction of 0 from dividing by zero. In
// StopsAfterOneStep the friction is 0, so the first estimate is 5 / 1e-16, about 5e16, and the
// mean of the three is 1.67e16. In StartsAtRest it is the first ratio that becomes 5e16; its mean
// with 1 is the friction 2.5e16, and the second estimate is 5 / 6.25e32 = 8e-33. Where the
// estimates are 0 or vanishingly small, the frictioned velocity comes out as 1e-8 instead of 0.
INSTANTIATE_TEST_SUITE_P(
    ZeroSteps, FitExamples,
    testing::Values(FitCase{"StopsAfterOneStep",
                            {0, 5, 5, 5},
                            MoveType::kFrictioned,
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
                            MoveType::kFrictioned,
                            {0, 5, 5},
                            {5, 0},
                            Strings{"4.99999992153375E16", "1"},
                            {"0", "8.00000018993782E-33", "0"},
                            "9.99999993922529E-9",
                            "2.49999996076687E16",
                            "0"},
                    FitCase{"StandsStill",
                            {0, 0, 0, 0},
                            MoveType::kFrictioned,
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
                            MoveType::kConstant,
                            {-5, 0},
                            {5},
                            Strings{"0"},
                            {},
                            "-2.5",
                            "1",
                            "0"},
                    FitCase{"EvenlySpacedFrictioned",
                            {0, 10, 20, 30},
                            MoveType::kFrictioned,
                            {10, 10, 10},
                            {0, 0},
                            Strings{"1", "1"},
                            {"10", "10", "10"},
                            "10",
                            "1",
                            "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two positions give one step, hence no second difference and no ratio, and the velocity is that
// step. Types -1 and 7 name no move and are fitted as constant: steps 3, 5 and 7 give their mean 5
// with acceleration 0, although they grow evenly by 2.
INSTANTIATE_TEST_SUITE_P(
    FewPositionsAndOtherTypes, FitExamples,
    testing::Values(
        FitCase{
            "TwoPositions", {3, 10}, MoveType::kConstant, {7}, {}, Strings{}, {}, "7", "1", "0"},
        FitCase{"NoneSelected",
                {0, 10, 19, 27, 34},
                StoredMoveType(-1),
                {10, 9, 8, 7},
                {-1, -1, -1},
                SlowingMul,
                {},
                "8.5",
                "1",
                "0"},
        FitCase{"UnknownType",
                {0, 3, 8, 15},
                StoredMoveType(7),
                {3, 5, 7},
                {2, 2},
                std::nullopt,
                {},
                "5",
                "1",
                "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Differences wrap around as 32-bit integers. INT32_MAX - INT32_MIN is 2^32 - 1 and becomes -1, -2
// - INT32_MAX becomes INT32_MAX, and 0 - INT32_MIN becomes INT32_MIN again. In the last two cases
// both steps are therefore equal, with second difference 0 and ratio 1. INT32_MAX has no exact
// float, so the velocity there is 2147483648.
INSTANTIATE_TEST_SUITE_P(IntegerWrapAround, FitExamples,
                         testing::Values(FitCase{"FullRangeStep",
                                                 {INT32_MIN, INT32_MAX},
                                                 MoveType::kConstant,
                                                 {-1},
                                                 {},
                                                 Strings{},
                                                 {},
                                                 "-1",
                                                 "1",
                                                 "0"},
                                         FitCase{"SecondDifference",
                                                 {0, INT32_MAX, -2},
                                                 MoveType::kConstant,
                                                 {INT32_MAX, INT32_MAX},
                                                 {0},
                                                 Strings{"1"},
                                                 {},
                                                 "2147483648",
                                                 "1",
                                                 "0"},
                                         FitCase{"WrappedSecondDifference",
                                                 {0, INT32_MIN, 0},
                                                 MoveType::kAccelerated,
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
  const std::optional<MotionFit> fit =
      FitMotion(WholePixels({0, 16777216, 16777217, 16777218}), MoveType::kConstant);
  ASSERT_TRUE(fit.has_value());
  // The steps are 16777216, 1 and 1, and their float total stays at 16777216. A third of that is
  // 5592405.33; floats of this size lie 0.5 apart, so the nearest one is 5592405.5.
  EXPECT_EQ(Text(fit->values.velocity), "5592405.5");
}

TEST(FitRatios, KeepTheSignOfZero) {
  const std::optional<MotionFit> fit = FitMotion(WholePixels({10, 5, 5}), MoveType::kConstant);
  ASSERT_TRUE(fit.has_value());
  // The second step, 0, over the first, -5, gives -0. Its text is a plain "0", as in the
  // BackThenStop case, so the sign bit has to be looked at directly.
  EXPECT_TRUE(std::signbit(fit->steps.mul[0]));
}

// Friction about 2.2e15: its 21st power and beyond exceed the double range.
TEST(FitFriction, PowerBeyondDoubleRangeGivesZeroEstimate) {
  std::vector<int32_t> positions{0, 0};
  // 25 positions make 24 steps and 23 ratios. The first ratio is about 5e16 and the other 22 are
  // 1, which brings the mean to about 2.2e15.
  for (int32_t p = 5; positions.size() < 25; p += 5) positions.push_back(p);
  const std::optional<MotionFit> fit = FitMotion(WholePixels(positions), MoveType::kFrictioned);
  ASSERT_TRUE(fit.has_value());
  // Confirms the premise: without an infinite power the checks below would not reach the overflow.
  ASSERT_TRUE(std::isinf(WholePower(fit->values.friction, 21)));
  // The estimate at index 1 is still a tiny nonzero float, about 1e-30, so the loop starts after
  // it. At index 2 the quotient, about 5e-46, is already too small for a float; from index 20 on
  // the divisor itself is infinite. Both ways lead to 0.
  for (std::size_t i = 2; i < fit->steps.moment.size(); ++i) {
    EXPECT_EQ(Text(fit->steps.moment[i]), "0") << i;
  }
  EXPECT_EQ(Text(fit->values.velocity), "9.99999993922529E-9");
}

TEST(FitFriction, FrictionedAfterAcceleratedReportsNoAccel) {
  const Positions positions = WholePixels({0, 10, 19, 27, 34});
  // The acceleration of -1 found here must not carry over into the next fit of the same positions.
  // Five positions are enough for both moves, so the results can be dereferenced directly.
  ASSERT_EQ(Text(FitMotion(positions, MoveType::kAccelerated)->values.accel), "-1");
  EXPECT_EQ(Text(FitMotion(positions, MoveType::kFrictioned)->values.accel), "0");
}

struct DataCase {
  std::size_t count;
  StoredMoveType move;
  bool enough;
};

class EnoughData : public testing::TestWithParam<DataCase> {};

// HasEnoughData and FitMotion have to agree: a fit exists exactly when the count is reported as
// enough. The positions are all equal, so a motion that never moves is no reason to refuse.
TEST_P(EnoughData, ConstantNeedsTwoPositionsTheOthersThree) {
  const DataCase& c = GetParam();
  const Positions positions = WholePixels(std::vector<int32_t>(c.count, 4));
  EXPECT_EQ(HasEnoughData(c.count, c.move), c.enough);
  EXPECT_EQ(FitMotion(positions, c.move).has_value(), c.enough);
}

// Types -1 and 7 need three positions although they are fitted as constant; two are enough only
// for the constant type itself.
INSTANTIATE_TEST_SUITE_P(
    Counts, EnoughData,
    testing::Values(
        DataCase{0, MoveType::kConstant, false}, DataCase{1, MoveType::kConstant, false},
        DataCase{1, MoveType::kFrictioned, false}, DataCase{2, MoveType::kConstant, true},
        DataCase{2, MoveType::kFrictioned, false}, DataCase{2, MoveType::kAccelerated, false},
        DataCase{2, StoredMoveType(-1), false}, DataCase{2, StoredMoveType(7), false},
        DataCase{3, MoveType::kFrictioned, true}, DataCase{3, MoveType::kAccelerated, true},
        DataCase{3, StoredMoveType(-1), true}, DataCase{3, StoredMoveType(7), true},
        DataCase{2500, MoveType::kFrictioned, true}));

}  // namespace
}  // namespace kestrum
