/*
 * Checks Int, which reads an optional sign and the decimal digits at the front of a C string and
 * gives 0 when there are none. Values outside int32_t wrap around instead of saturating.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "scan/extract_positions.h"
#include "scan_tokens.h"

namespace kestrum::testing {
namespace {

constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

struct IntCase {
  std::string text;
  int32_t value;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << '"' << Escaped(c.text) << '"'; }

class IntPrefix : public ::testing::TestWithParam<IntCase> {};

// At most one sign is taken and it must touch the digits, so "+-5" and "- 5" give 0. Leading \v
// and \f are skipped like blanks. For wrap-around, 99999999999 - 23 * 4294967296 = 1215752191,
// which fits and stays positive.
TEST_P(IntPrefix, ReadsTheDecimalPrefixWithWrapAround) {
  EXPECT_EQ(Int(GetParam().text.c_str()), GetParam().value) << Escaped(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntPrefix,
                         ::testing::Values(IntCase{"", 0}, IntCase{"abc", 0}, IntCase{"0", 0},
                                           IntCase{"007", 7}, IntCase{"42", 42},
                                           IntCase{"  +12", 12}, IntCase{"-7", -7},
                                           IntCase{"\t\n\v\f\r 42abc", 42}, IntCase{"12.5", 12},
                                           IntCase{"1e3", 1}, IntCase{".5", 0}, IntCase{"+-5", 0},
                                           IntCase{"- 5", 0}, IntCase{"2147483647", Max},
                                           IntCase{"2147483648", Min}, IntCase{"-2147483648", Min},
                                           IntCase{"4294967301", 5}, IntCase{"-4294967301", -5},
                                           IntCase{"99999999999", 1215752191}));

}  // namespace
}  // namespace kestrum::testing
