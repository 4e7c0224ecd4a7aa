/*
 * Checks the state code text byte for byte, both from fitted motions and from texts given
 * directly. Expected strings are put together from InitVelHead and the two block helpers, in the
 * order velocity, acceleration, friction. A block whose text is neutral has to be missing
 * altogether.
 */
#include "motion/state_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fit_texts.h"
#include "motion/motion_fit.h"
#include "support/positions_of.h"

namespace kestrum {
namespace {

using testing_texts::Text;

// Ends before the axis line, which each test appends. The space after VelAdd and the CRLF line
// ends are part of the expected bytes.
const std::string InitVelHead =
    "[State InitVel]\r\n"
    "type = VelAdd \r\n"
    "trigger1 = !animelemtime(0)\r\n";

// The leading empty line separates the block from the one before it, so a block that is left out
// takes its separator with it.
std::string AccelBlock(const std::string& value_line) {
  return "\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\n" + value_line + "\r\n";
}

std::string FrictionBlock(const std::string& value_line) {
  return "\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\n" + value_line + "\r\n";
}

// The builder sees only texts, so leaving out a block here also relies on Text writing the fit's 0
// as "0" and its 1 as "1".
std::string CodeForFit(const std::vector<int32_t>& positions, MoveType move,
                       std::string_view axis) {
  const FitValues fit = FitMotion(WholePixels(positions), move).value().values;
  return BuildStateCode(axis, Text(fit.velocity), Text(fit.accel), Text(fit.friction));
}

TEST(StateCodeFromFits, ConstantGivesTheInitVelBlockAlone) {
  EXPECT_EQ(CodeForFit({0, 10, 20, 30}, MoveType::kConstant, "X"), InitVelHead + "X = 10\r\n");
}

TEST(StateCodeFromFits, AcceleratedGivesNoFrictionBlock) {
  // The velocity is 1 although the first step is 3, because the acceleration of 2 is added before
  // the first move.
  EXPECT_EQ(CodeForFit({0, 3, 8, 15}, MoveType::kAccelerated, "X"),
            InitVelHead + "X = 1\r\n" + AccelBlock("X = 2"));
}

TEST(StateCodeFromFits, FrictionedOnYGivesNineLines) {
  // Written out in full, independently of the helpers. Friction halves the velocity before the
  // first move, so 16 gives the steps 8, 4 and 2.
  EXPECT_EQ(CodeForFit({0, 8, 12, 14}, MoveType::kFrictioned, "Y"),
            "[State InitVel]\r\n"
            "type = VelAdd \r\n"
            "trigger1 = !animelemtime(0)\r\n"
            "Y = 16\r\n"
            "\r\n"
            "[State Friction]\r\n"
            "type = VelMul \r\n"
            "trigger1 = 1\r\n"
            "Y = 0.5\r\n");
}

TEST(StateCodeFromFits, EvenlySpacedFrictionedGivesTheInitVelBlockAlone) {
  // Equal steps make the fitted friction 1, which is neutral even though the move is frictioned.
  EXPECT_EQ(CodeForFit({0, 10, 20, 30}, MoveType::kFrictioned, "X"), InitVelHead + "X = 10\r\n");
}

TEST(StateCodeFromFits, StandingStillFrictionedKeepsTheAddedVelocity) {
  // The velocity is the float nearest 1e-8 in 15 digits. Friction 0 then stops the motion, and as
  // a friction "0" is not neutral, so its block stays.
  EXPECT_EQ(CodeForFit({0, 0, 0, 0}, MoveType::kFrictioned, "X"),
            InitVelHead + "X = 9.99999993922529E-9\r\n" + FrictionBlock("X = 0"));
}

TEST(StateCodeTexts, MoreDataNeededWritesEveryBlockOnTheAxis) {
  const std::string text = "more data needed";
  // Texts need not be numbers: they are written as given, and this one matches neither neutral
  // text.
  EXPECT_EQ(BuildStateCode("Y", text, text, text), InitVelHead + "Y = more data needed\r\n" +
                                                       AccelBlock("Y = more data needed") +
                                                       FrictionBlock("Y = more data needed"));
}

// The flags say which blocks are expected for the two texts.
struct NeutralCase {
  const char* accel;
  const char* friction;
  bool accel_block;
  bool friction_block;
};

class NeutralTexts : public testing::TestWithParam<NeutralCase> {};

// Only the exact bytes "0" and "1" are neutral.
TEST_P(NeutralTexts, LeaveOutOnlyExactMatches) {
  const NeutralCase& c = GetParam();
  std::string expected = InitVelHead + "X = 3\r\n";
  if (c.accel_block) expected += AccelBlock(std::string("X = ") + c.accel);
  if (c.friction_block) expected += FrictionBlock(std::string("X = ") + c.friction);
  EXPECT_EQ(BuildStateCode("X", "3", c.accel, c.friction), expected);
}

// The last case swaps the neutral texts: "1" as acceleration and "0" as friction are both written,
// since each is neutral in its own place only.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, NeutralTexts,
    testing::Values(NeutralCase{"0", "1", false, false}, NeutralCase{"-0.5", "1", true, false},
                    NeutralCase{"0", "0.999999940395355", false, true},
                    NeutralCase{"2", "0.5", true, true}, NeutralCase{" 0", "1", true, false},
                    NeutralCase{"0.0", "1", true, false}, NeutralCase{"00", "1", true, false},
                    NeutralCase{"0 ", "1", true, false}, NeutralCase{"", "1", true, false},
                    NeutralCase{"0", "1.0", false, true}, NeutralCase{"0", " 1", false, true},
                    NeutralCase{"0", "", false, true}, NeutralCase{"1", "0", true, true}));

TEST(StateCodeTrigger, TimeZeroReplacesOnlyTheInitVelTrigger) {
  EXPECT_EQ(BuildStateCode("Y", "16", "0.5", "0.25", InitTrigger::kTimeZero),
            "[State InitVel]\r\ntype = VelAdd \r\ntrigger1 = Time = 0\r\nY = 16\r\n" +
                AccelBlock("Y = 0.5") + FrictionBlock("Y = 0.25"));
  // Naming this trigger gives the same head as the calls that leave the argument out.
  EXPECT_EQ(BuildStateCode("X", "1", "0", "1", InitTrigger::kAnimElemTime),
            InitVelHead + "X = 1\r\n");
}

}  // namespace
}  // namespace kestrum
