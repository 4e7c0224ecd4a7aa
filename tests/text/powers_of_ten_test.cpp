#include "text/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace kestrum::real_format_detail {
namespace {

constexpr int LargestExactPower = 27;  // 5^27 < 2^64 <= 5^28

// The largest float below 10^k, or 0 when there is none.
float LargestFloatBelow(int k) {
  const Extended power = PowerOfTen(k);
  float f = static_cast<float>(power);
  if (static_cast<Extended>(f) >= power) f = std::nextafter(f, 0.0f);
  return f;
}

TEST(PowersOfTen, SmallPowersAreExact) {
  uint64_t five_power = 1;
  for (int k = 0; k <= LargestExactPower; ++k, five_power *= 5) {
    EXPECT_EQ(PowerOfTen(k), static_cast<Extended>(five_power) * std::ldexp(1.0, k)) << k;
  }
}

// What makes comparing a float with a rounded power exact.
TEST(PowersOfTen, NoFloatEqualsAnInexactPower) {
  for (int k = kMinPowerOfTen; k <= kMaxPowerOfTen; ++k) {
    if (k >= 0 && k <= LargestExactPower) continue;
    const Extended power = PowerOfTen(k);
    EXPECT_NE(static_cast<Extended>(static_cast<float>(power)), power) << k;
  }
}

TEST(DecimalExponent, SplitsAtEveryPowerOfTen) {
  for (int k = -44; k <= 38; ++k) {
    const float below = LargestFloatBelow(k);
    if (below == 0) continue;
    const float at_or_above = std::nextafter(below, INFINITY);
    EXPECT_EQ(DecimalExponent(below), k) << k;
    EXPECT_EQ(DecimalExponent(at_or_above), k + 1) << k;
  }
}

// Why the 18 scaled digits never become 19, nor round up to a new leading 1.
TEST(DecimalExponent, NoFloatScalesToFifteenNinesAndAFive) {
  for (int k = -44; k <= 39; ++k) {
    const float below = LargestFloatBelow(k);
    if (below == 0) continue;
    const uint64_t scaled = RoundToUint64(static_cast<Extended>(below) * PowerOfTen(18 - k));
    EXPECT_LT(scaled, 999999999999999500u) << k;
  }
}

}  // namespace
}  // namespace kestrum::real_format_detail
