/*
 * Runs short texts through WholePositions and compares the integers it returns. The cases fix
 * which numbers begin a line, how a minus is applied, and what bytes that form no token do to
 * their neighbours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "scan_tokens.h"

namespace kestrum::testing {
namespace {

struct ExtractCase {
  std::string text;
  std::vector<int32_t> positions;
};

void PrintTo(const ExtractCase& c, std::ostream* os) { *os << '"' << Escaped(c.text) << '"'; }

class ExtractPositionsCases : public ::testing::TestWithParam<ExtractCase> {};

// Fractions are cut towards zero, so "-2.9" gives -2. A byte that forms no token does not hide the
// number after it, as in "#7", but \xE9 voids the token it follows: "3\xE9\n5" loses the 3.
TEST_P(ExtractPositionsCases, FindsTheNumbersThatBeginALine) {
  EXPECT_EQ(WholePositions(GetParam().text), GetParam().positions) << Escaped(GetParam().text);
}

// Values wrap modulo 2^32 into int32_t, so 2147483648 lands here just as -2147483648 does, and
// 4294967301 gives 5.
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Documented, ExtractPositionsCases,
    ::testing::Values(
        ExtractCase{"0\n5\n12", {0, 5, 12}},
        ExtractCase{"5\r\n0\r\n7", {5, 0, 7}},
        ExtractCase{"5\n-3\n 7", {5, -3, 7}},
        ExtractCase{"5\n \t-3", {5, -3}},
        ExtractCase{"-4", {-4}},
        ExtractCase{"10 20\n30", {10, 30}},
        ExtractCase{"x = 10", {}},
        ExtractCase{"x = 10\r\n4", {4}},
        ExtractCase{" 5", {}},
        ExtractCase{"\n- 5", {}},
        ExtractCase{"1.9\n2.9", {1, 2}},
        ExtractCase{"-2.9", {-2}},
        ExtractCase{"5\n\n\n6", {5, 6}},
        ExtractCase{"5\n#7", {5, 7}},
        ExtractCase{"#7", {7}},
        ExtractCase{"3\n\xE9" "5", {3}},
        ExtractCase{"3\xE9\n5", {5}},
        ExtractCase{"1e-5.3", {1, 0}},
        ExtractCase{"\n1e-5.3", {1, 0}},
        ExtractCase{"1e3\n.5", {1, 0}},
        ExtractCase{"4294967301", {5}},
        ExtractCase{"\n-4294967301", {-5}},
        ExtractCase{"-2147483648", {Min}},
        ExtractCase{"2147483648", {Min}},
        ExtractCase{"abc def\r\nghi", {}},
        ExtractCase{"", {}}));
// clang-format on

// A "+" is not taken as a sign, and the "+" token keeps the number after it
// from beginning its line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(LeadingPlus, ExtractPositionsCases,
                         ::testing::Values(ExtractCase{"+5\n6", {6}}, ExtractCase{"1\n+5", {1}}));
// clang-format on

}  // namespace
}  // namespace kestrum::testing
