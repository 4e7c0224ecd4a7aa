/*
 * Pins down the text that FormatReal writes for floats and doubles, and FormatInt for 32-bit
 * integers. Tables of values and expected texts feed one parameterised test for each value type,
 * while plain tests cover special values, the decimal separator and the agreement of float with
 * double. The expected real texts have at most 15 significant digits, without trailing zeros, in
 * fixed or scientific notation by magnitude.
 */
#include "text/real_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace kestrum {
namespace {

// The text belongs to the float nearest to the literal, not to the literal itself: 0.9f is stored
// as 0.89999997615814208..., which gives 0.899999976158142 at 15 digits.
struct RealCase {
  float value;
  const char* text;
};

class GeneralRealFormat : public testing::TestWithParam<RealCase> {};

TEST_P(GeneralRealFormat, WritesTheExpectedText) {
  EXPECT_EQ(FormatReal(GetParam().value, '.'), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(DocumentedExamples, GeneralRealFormat,
                         testing::Values(RealCase{0.0f, "0"}, RealCase{1.0f, "1"},
                                         RealCase{2.5f, "2.5"}, RealCase{-0.5f, "-0.5"},
                                         RealCase{0.9f, "0.899999976158142"},
                                         RealCase{0.001f, "0.00100000004749745"},
                                         RealCase{0.0009765625f, "0.0009765625"},
                                         RealCase{0.00001f, "9.99999974737875E-6"},
                                         RealCase{0x1p49f, "562949953421312"},
                                         RealCase{0x1p50f, "1.12589990684262E15"},
                                         RealCase{5e16f, "4.99999992153375E16"}));

// A 16th digit of 5 rounds up even when the exact value would round down;
// printf("%.15g") gets both wrong.
INSTANTIATE_TEST_SUITE_P(SixteenthDigitFive, GeneralRealFormat,
                         testing::Values(RealCase{0x1p-22f, "2.38418579101563E-7"},
                                         RealCase{3816.073486328125f, "3816.07348632813"}));

// The e in the notes below is the exponent that puts the first digit right after the point:
// 0.0001220703125 is 0.1220703125 x 10^-3, so e is -3. Fixed notation runs from e = -3 to e = 15.
// The stored value decides, not the literal: 1e15f lies just below 10^15, has 15 integer digits
// and stays fixed.
INSTANTIATE_TEST_SUITE_P(
    NotationBoundaries, GeneralRealFormat,
    testing::Values(RealCase{0x1p-13f, "0.0001220703125"},     // e = -3, still fixed
                    RealCase{0x1p-14f, "6.103515625E-5"},      // e = -4, scientific
                    RealCase{0.0001f, "9.99999974737875E-5"},  // just below 10^-4
                    RealCase{1e15f, "999999986991104"},        // just below 10^15
                    RealCase{0x1p53f, "9.00719925474099E15"},
                    RealCase{1e16f, "1.00000002725642E16"}, RealCase{1024.0f, "1024"},
                    RealCase{-12345.5f, "-12345.5"}, RealCase{0.5f, "0.5"},
                    RealCase{100.0f, "100"}));

// The digits come from the exact binary value, not from the shortest text that reads back. The
// smallest subnormal is 2^-149 and is still written with 15 digits, although 1E-45 would identify
// it.
INSTANTIATE_TEST_SUITE_P(
    FloatRangeEnds, GeneralRealFormat,
    testing::Values(RealCase{std::numeric_limits<float>::max(), "3.40282346638529E38"},
                    RealCase{std::numeric_limits<float>::min(), "1.17549435082229E-38"},
                    RealCase{std::numeric_limits<float>::denorm_min(), "1.40129846432482E-45"},
                    RealCase{-std::numeric_limits<float>::denorm_min(), "-1.40129846432482E-45"}));

// 18 digits 123054406139999628 and 216068613349999570: the round-up carries
// through four nines, and the zeros it leaves are dropped.
INSTANTIATE_TEST_SUITE_P(
    CarryThroughNines, GeneralRealFormat,
    testing::Values(RealCase{std::bit_cast<float>(0x3AA14A35u), "0.0012305440614"},
                    RealCase{std::bit_cast<float>(0x6B32BA4Fu), "2.1606861335E26"},
                    RealCase{std::bit_cast<float>(0x3F7FFFFFu), "0.999999940395355"}));

// Only zero loses its sign; the smallest negative subnormal above keeps it.
TEST(GeneralRealFormatSpecials, NegativeZeroIsZero) { EXPECT_EQ(FormatReal(-0.0f, '.'), "0"); }

TEST(GeneralRealFormatSpecials, InfinitiesAndNaN) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(FormatReal(inf, '.'), "INF");
  EXPECT_EQ(FormatReal(-inf, '.'), "-INF");
  EXPECT_EQ(FormatReal(std::numeric_limits<float>::quiet_NaN(), '.'), "NAN");
}

// The last value has no fraction, so no separator appears in its text.
TEST(GeneralRealFormatSeparator, UsesTheGivenCharacterInBothNotations) {
  EXPECT_EQ(FormatReal(-0.5f, ','), "-0,5");
  EXPECT_EQ(FormatReal(0.0009765625f, ','), "0,0009765625");
  EXPECT_EQ(FormatReal(0x1p50f, ','), "1,12589990684262E15");
  EXPECT_EQ(FormatReal(0x1p49f, ','), "562949953421312");
}

struct DoubleCase {
  double value;
  const char* text;
};

class GeneralRealFormatOfDoubles : public testing::TestWithParam<DoubleCase> {};

// Rounding to 15 digits comes before the choice of notation: 999999999999999.9 has 15 integer
// digits but rounds up to 10^15, so its text is 1E15. The same rounding hides the error of a
// subtraction, as 0.30000000000000004 - 0.1 differs from 0.2 only in the 17th digit.
TEST_P(GeneralRealFormatOfDoubles, WritesTheExpectedText) {
  EXPECT_EQ(FormatReal(GetParam().value, '.'), GetParam().text);
}

// Decimal positions and their differences, far beyond the float range too.
INSTANTIATE_TEST_SUITE_P(
    DecimalPositions, GeneralRealFormatOfDoubles,
    testing::Values(DoubleCase{12.75, "12.75"}, DoubleCase{-0.5, "-0.5"}, DoubleCase{0.1, "0.1"},
                    DoubleCase{0.30000000000000004 - 0.1, "0.2"}, DoubleCase{-0.0, "0"},
                    DoubleCase{-2147483648.0, "-2147483648"},
                    DoubleCase{4294967301.0, "4294967301"}, DoubleCase{1e300, "1E300"},
                    DoubleCase{-1.5e-300, "-1.5E-300"},
                    DoubleCase{4.9406564584124654e-324, "4.94065645841247E-324"},
                    DoubleCase{1.7976931348623157e308, "1.79769313486232E308"},
                    DoubleCase{0.99999999999999989, "1"}, DoubleCase{999999999999999.9, "1E15"}));

// Widening a float to double is exact, so both calls start from the same number. The literal
// -16777217.0f has no float of its own and becomes -16777216 before either call.
TEST(GeneralRealFormatOfDoubles, AFloatWidenedKeepsItsText) {
  for (const float value : {0.9f, 1e-5f, 0x1p50f, 3.2e-38f, -16777217.0f, 3e38f}) {
    EXPECT_EQ(FormatReal(static_cast<double>(value), ','), FormatReal(value, ','));
  }
}

struct IntCase {
  int32_t value;
  const char* text;
};

class IntegerFormat : public testing::TestWithParam<IntCase> {};

TEST_P(IntegerFormat, WritesPlainDecimal) {
  EXPECT_EQ(FormatInt(GetParam().value), GetParam().text);
}

// INT32_MIN has no positive counterpart in int32_t, so negating it in that type before taking
// digits would overflow. The zero of -10 must stay, unlike trailing zeros in a real's fraction.
INSTANTIATE_TEST_SUITE_P(Extremes, IntegerFormat,
                         testing::Values(IntCase{0, "0"}, IntCase{7, "7"}, IntCase{-10, "-10"},
                                         IntCase{INT32_MAX, "2147483647"},
                                         IntCase{INT32_MIN, "-2147483648"}));

}  // namespace
}  // namespace kestrum
