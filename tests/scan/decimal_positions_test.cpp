// Decimal positions: the same numbers as whole positions, valued by their
// whole decimal texts.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "scan/extract_positions.h"
#include "scan/read_positions.h"
#include "scan/token_list.h"
#include "scan_tokens.h"

namespace kestrum::testing {
namespace {

struct DecimalCase {
  std::string text;
  std::vector<double> positions;
};

// gtest finds this by argument-dependent lookup and shows a failing case by its escaped text, so
// raw bytes stay legible.
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << '"' << Escaped(c.text) << '"'; }

class DecimalPositionCases : public ::testing::TestWithParam<DecimalCase> {};

// A number counts when it begins its line, but blanks may precede it only after a line break: "
// 5.5\n6.5" gives just 6.5, while "1.9\r\n 2.9" gives both. An \xE9 right after a line break voids
// that break, so in the case with 3.5 and 5.5 the second number does not begin a line.
TEST_P(DecimalPositionCases, KeepTheFractions) {
  EXPECT_EQ(DecimalPositions(GetParam().text), GetParam().positions) << Escaped(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    PositionRules, DecimalPositionCases,
    ::testing::Values(DecimalCase{"12.75\n-0.5\n3", {12.75, -0.5, 3}},
                      DecimalCase{"-4.25", {-4.25}},
                      DecimalCase{"1.9\r\n 2.9\r\n\t-7.125", {1.9, 2.9, -7.125}},
                      DecimalCase{"10.5 20.5\n30.5", {10.5, 30.5}}, DecimalCase{" 5.5\n6.5", {6.5}},
                      DecimalCase{"\n- 5.5", {}}, DecimalCase{"5.\n.5\n-.25", {5, 0.5, -0.25}},
                      DecimalCase{"x = 1.5\r\n4.5", {4.5}}, DecimalCase{"5.5\n#7.5", {5.5, 7.5}},
                      DecimalCase{"3.5\n\xE9"
                                  "5.5",
                                  {3.5}},
                      // A point followed by a byte outside the followers ends the number before it.
                      DecimalCase{"1.5\xE9\n2.5", {1, 2.5}},
                      // "," is no separator: the number ends before it.
                      DecimalCase{"12,75\n1", {12, 1}},
                      // The exponent is not read; its "-" still signs the number after it.
                      DecimalCase{"1.5e3\n2", {1.5, 2}}, DecimalCase{"1e-5.3", {1, -0.3}},
                      // No wrap-around: the value is the decimal text's.
                      DecimalCase{"4294967301\n-2147483648.5", {4294967301.0, -2147483648.5}},
                      DecimalCase{"0.1\n0.30000000000000004", {0.1, 0.30000000000000004}},
                      DecimalCase{"", {}}));

TEST(DecimalPositions, WholeNumbersGiveTheWholePositions) {
  const std::string text = "0\n10\n-19\n27\n 34 x\n-0";
  // The text holds small whole numbers, where cutting fractions and wrapping around change
  // nothing. For "-0" one side may be -0.0 and the other 0.0, since == takes them as equal.
  EXPECT_EQ(DecimalPositions(text), ReadPositions(text, PositionReading::kWholePixels).values);
}

TEST(DecimalPositions, MinusZeroKeepsItsSign) {
  const std::vector<double> positions = DecimalPositions("-0\n-0.0");
  ASSERT_EQ(positions.size(), 2u);
  // Because -0.0 == 0.0 holds, the sign bit is what shows that the minus was kept.
  EXPECT_TRUE(std::signbit(positions[0]));
  EXPECT_TRUE(std::signbit(positions[1]));
}

TEST(DecimalPrefix, ReadsDigitsAndOnePoint) {
  EXPECT_EQ(DecimalPrefix("1.2.3"), 1.2);
  EXPECT_EQ(DecimalPrefix("007.50x"), 7.5);
  EXPECT_EQ(DecimalPrefix("abc"), 0);
}

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// Each line gives a number and a line break: two tokens.
TEST(HoldsMoreTokens, OnlyWhenTokensAreLeftOver) {
  const int full = kMaxTokens / 2;
  EXPECT_FALSE(HoldsMoreTokens(Lines(full, "7\n")));
  // The \xE9 bytes give no token, and the first of them also voids the line break before it, so
  // this text holds one token fewer than a full list.
  EXPECT_FALSE(HoldsMoreTokens(Lines(full, "7\n") + "\xE9\xE9"));
  EXPECT_FALSE(HoldsMoreTokens(""));
  EXPECT_TRUE(HoldsMoreTokens(Lines(full, "7\n") + "8"));
  EXPECT_TRUE(HoldsMoreTokens(Lines(full + 100, "7\n")));
  // The surplus 100 lines are dropped, since positions come from the kept tokens alone.
  EXPECT_EQ(WholePositions(Lines(full + 100, "7\n")).size(), static_cast<std::size_t>(full));
}

TEST(HoldsMoreTokens, ToldAlongWithThePositions) {
  const int full = kMaxTokens / 2;
  for (const auto& [text, more] :
       {std::pair{Lines(full, "7\n"), false}, std::pair{Lines(full, "7\n") + "\xE9", false},
        std::pair{Lines(full, "7.5\n") + "8", true}}) {
    // Whether tokens were left over depends on the scan and not on how numbers are valued, so both
    // readings must report it alike.
    for (const PositionReading reading :
         {PositionReading::kWholePixels, PositionReading::kDecimals}) {
      EXPECT_EQ(ReadPositions(text, reading).cut, more);
    }
  }
}

}  // namespace
}  // namespace kestrum::testing
