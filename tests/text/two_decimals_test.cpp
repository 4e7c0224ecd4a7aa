/*
 * Checks WriteTwoDecimals against std::to_chars with fixed notation and two decimals. A table
 * fixes the expected text of chosen values, and a long run of seeded random draws compares the two
 * writers directly. Both return the end of what they wrote, and the text is taken from that range,
 * so no terminating NUL is needed.
 */
#include "text/two_decimals.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace kestrum {
namespace {

std::string TwoDecimals(double value) {
  char text[kMaxTwoDecimalsChars];
  return {text, WriteTwoDecimals(text, value)};
}

std::string LibraryText(double value) {
  char text[kMaxTwoDecimalsChars];
  return {text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr};
}

struct TwoDecimalsCase {
  double value;
  const char* text;
};

class TwoDecimalsText : public testing::TestWithParam<TwoDecimalsCase> {};

// The literal shows what is expected, and the second check confirms that the library in use agrees
// with it.
TEST_P(TwoDecimalsText, IsTheLibrarysText) {
  EXPECT_EQ(TwoDecimals(GetParam().value), GetParam().text);
  EXPECT_EQ(TwoDecimals(GetParam().value), LibraryText(GetParam().value));
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The large values follow the spacing of doubles: just above 2^51 they are 0.5 apart, so .50 is
// still possible, while from 2^52 on each one is an integer. Negative values that round to zero
// keep their sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoDecimalsText,
    testing::Values(TwoDecimalsCase{0.0, "0.00"}, TwoDecimalsCase{-0.0, "-0.00"},
                    TwoDecimalsCase{-0.004, "-0.00"}, TwoDecimalsCase{360.0, "360.00"},
                    TwoDecimalsCase{178.181818, "178.18"},
                    // Exact ties go to the even hundredth; 0.005 lies above its tie.
                    TwoDecimalsCase{0.125, "0.12"}, TwoDecimalsCase{0.375, "0.38"},
                    TwoDecimalsCase{-2.625, "-2.62"}, TwoDecimalsCase{0.005, "0.01"},
                    TwoDecimalsCase{9.995, "9.99"}, TwoDecimalsCase{99.999, "100.00"},
                    TwoDecimalsCase{0x1p51 + 0.5, "2251799813685248.50"},
                    TwoDecimalsCase{0x1p53 - 1, "9007199254740991.00"},
                    TwoDecimalsCase{0x1p53, "9007199254740992.00"},
                    TwoDecimalsCase{1e22, "10000000000000000000000.00"},
                    TwoDecimalsCase{std::numeric_limits<double>::denorm_min(), "0.00"},
                    TwoDecimalsCase{-std::numeric_limits<double>::min(), "-0.00"},
                    TwoDecimalsCase{kInfinity, "inf"}, TwoDecimalsCase{-kInfinity, "-inf"},
                    TwoDecimalsCase{std::numeric_limits<double>::quiet_NaN(), "nan"}));

// The longest texts: 309 integer digits, a point and two decimals, plus a sign for the negative
// one, make 313 characters that the buffers must hold.
TEST(TwoDecimals, WritesTheLargestDoublesWhole) {
  for (const double value :
       {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
    EXPECT_EQ(TwoDecimals(value), LibraryText(value));
  }
}

// Draws whose results tell most: any bit pattern (every exponent, subnormals,
// huge values, NaNs), the range a drawing uses, exact ties (odd multiples of
// 1/8 times a power of two) and their neighbours, and values near 2^53.
double Draw(std::mt19937_64& rng, int kind) {
  switch (kind) {
    case 0:
      return std::bit_cast<double>(rng());
    case 1:
      return std::uniform_real_distribution<double>(-20000, 20000)(rng);
    case 2: {
      // The shift leaves 53 bits, which a double holds exactly, and setting the lowest makes the
      // number odd. At scale 0 it is a multiple of 1/8 that ends on half a hundredth: 3 gives
      // 0.375, or 37.5 hundredths.
      const auto odd = static_cast<double>((rng() >> 11) | 1);
      const int scale = static_cast<int>(rng() % 60) - 56;
      const double tie = std::ldexp(odd, scale - 3) * ((rng() & 1) != 0 ? 1 : -1);
      const int step = static_cast<int>(rng() % 3) - 1;
      // Step 0 is handled apart because 0 times infinity is NaN; -1 and 1 pick the next double
      // below or above.
      return step == 0 ? tie : std::nextafter(tie, step * kInfinity);
    }
    case 3:
      // The exponent runs from -3 to 4, from values that still have eighths to integers beyond
      // 2^53.
      return std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 8) - 3);
    default:
      // Shifting by 12 clears the sign and the eleven exponent bits.
      return std::bit_cast<double>(rng() >> 12);  // subnormal
  }
}

TEST(TwoDecimals, MatchesTheLibraryOnTwentyFourMillionValues) {
  constexpr int kKinds = 5;
  constexpr int kPerKind = 4800000;
  // The fixed seed repeats the same generator output on each run, so a mismatch can be reproduced.
  std::mt19937_64 rng(2024);
  char mine[kMaxTwoDecimalsChars];
  char library[kMaxTwoDecimalsChars];
  for (int kind = 0; kind < kKinds; ++kind) {
    for (int i = 0; i < kPerKind; ++i) {
      const double value = Draw(rng, kind);
      const std::string_view text(mine, WriteTwoDecimals(mine, value));
      const std::string_view expected(
          library,
          std::to_chars(library, library + sizeof library, value, std::chars_format::fixed, 2).ptr);
      // Stops at the first mismatch, and hexfloat prints the value's exact bits.
      ASSERT_EQ(text, expected) << std::hexfloat << value;
    }
  }
}

}  // namespace
}  // namespace kestrum
