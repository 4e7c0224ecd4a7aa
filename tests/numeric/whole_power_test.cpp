#include "numeric/whole_power.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "mpfr_reference.h"
#include "numeric/exact_whole_power.h"
#include "numeric/fast_whole_power.h"

namespace kestrum {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kFitExponents = 2500;

bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

struct SpecialCase {
  double base;
  int exponent;
  double expected;
};

// The cases pow settles without rounding, and the ends of the range.
TEST(WholePower, GivesPowsSpecialValues) {
  const SpecialCase cases[] = {
      {0.0, 3, 0.0},
      {-0.0, 3, -0.0},
      {-0.0, 4, 0.0},
      {kInfinity, 2, kInfinity},
      {-kInfinity, 3, -kInfinity},
      {-kInfinity, 4, kInfinity},
      {-1.0, 2499, -1.0},
      {-1.0, 2500, 1.0},
      {-3.0, 3, -27.0},
      {0.0, 0, 1.0},
      {-kInfinity, 0, 1.0},
      {std::numeric_limits<double>::quiet_NaN(), 0, 1.0},
      {2.0, 1023, 0x1p1023},
      {2.0, 1024, kInfinity},
      {-2.0, 1025, -kInfinity},
      {0.5, 1074, std::numeric_limits<double>::denorm_min()},
      {0.5, 1075, 0.0},  // a tie at half the smallest subnormal goes to even
      {-0.5, 1075, -0.0},
      {0.75, 3000, 0.0},
      {std::numeric_limits<double>::denorm_min(), 2, 0.0},
      // The friction of a frictioned fit of 0, 0, 5, 10: its 19th power and
      // beyond are infinite, and the fit's estimates 0.
      {static_cast<double>(2.49999996e16f), 19, kInfinity},
  };
  for (const SpecialCase& c : cases) {
    EXPECT_TRUE(SameBits(WholePower(c.base, c.exponent), c.expected))
        << c.base << "^" << c.exponent << " = " << WholePower(c.base, c.exponent);
    if (c.exponent == 0) continue;
    std::vector<double> run(static_cast<std::size_t>(c.exponent));
    WholePowers(c.base, run);
    EXPECT_TRUE(SameBits(run.back(), c.expected)) << c.base << "^" << c.exponent << " in a run";
  }
  EXPECT_TRUE(std::isnan(WholePower(std::numeric_limits<double>::quiet_NaN(), 3)));
  EXPECT_TRUE(std::isnan(WholePower(std::numeric_limits<double>::signaling_NaN(), 2)));
}

// 3^34 and 3^35 x 2^-k have 54 and 56 significant bits: a tie, which the
// double-double path cannot settle, and a value just off one.
TEST(WholePower, SettlesExactTiesExactly) {
  EXPECT_FALSE(FastWholePower(3.0, 34).has_value());
  EXPECT_TRUE(SameBits(WholePower(3.0, 34), 16677181699666568.0));
  EXPECT_TRUE(SameBits(WholePower(-3.0, 35), testing_mpfr::Power(-3.0, 35)));
  EXPECT_TRUE(SameBits(WholePower(0x1.8p-30, 34), testing_mpfr::Power(0x1.8p-30, 34)));
}

// Frictions the fit meets, and bases whose powers are exact, tie, or leave
// the range, at every exponent the fit takes.
TEST(WholePower, MatchesMpfrOnEveryFitExponent) {
  const double bases[] = {0.5, 0.998f,    0.9f, -0.9f,    0.887962997f,  1.0000001f,    -1.25f,
                          3.0, 0x1.8p-30, 1.5,  0x1p-149, 3.4028235e38f, 2.4999999e16f, 1e-8f};
  std::vector<double> run(kFitExponents);
  for (const double base : bases) {
    WholePowers(base, run);
    for (int n = 1; n <= kFitExponents; ++n) {
      const double expected = testing_mpfr::Power(base, n);
      ASSERT_TRUE(SameBits(WholePower(base, n), expected)) << base << "^" << n;
      ASSERT_TRUE(SameBits(run[n - 1], expected)) << base << "^" << n << " in a run";
    }
  }
}

TEST(WholePower, MatchesMpfrOnRandomFloats) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<float> friction(-1.25f, 1.25f);
  std::uniform_int_distribution<int> exponent(1, kFitExponents);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 5; ++i) {
    // Half the bases anywhere in the float range, half where frictions lie.
    const float base =
        i % 2 == 0 ? std::bit_cast<float>(static_cast<uint32_t>(random())) : friction(random);
    if (std::isnan(base)) continue;
    const int n = exponent(random);
    const double expected = testing_mpfr::Power(base, n);
    if (!SameBits(WholePower(base, n), expected)) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << base << "^" << n;
    }
  }
}

// Runs of powers, as the fit takes them.
TEST(WholePowers, MatchMpfrOnRandomFloats) {
  std::mt19937_64 random(9);
  std::uniform_real_distribution<float> friction(-1.25f, 1.25f);
  std::vector<double> run(kFitExponents);
  for (int i = 0; i < 40; ++i) {
    const float base =
        i % 4 == 0 ? std::bit_cast<float>(static_cast<uint32_t>(random())) : friction(random);
    if (std::isnan(base)) continue;
    WholePowers(base, run);
    for (int n = 1; n <= kFitExponents; ++n) {
      const double expected = testing_mpfr::Power(base, n);
      ASSERT_TRUE(SameBits(run[n - 1], expected)) << std::hexfloat << base << "^" << n;
    }
  }
}

// The fallback is rarely reached through WholePower: test it on its own, on
// doubles of every length of significand.
TEST(ExactWholePower, MatchesMpfr) {
  std::mt19937_64 random(8);
  std::uniform_int_distribution<int> exponent(1, 300);
  for (int i = 0; i < 3000; ++i) {
    const int shift = static_cast<int>(random() % 64);
    const uint64_t bits = (random() >> 1) >> shift << shift;  // positive, some trailing zeros
    const double base = std::bit_cast<double>(bits);
    if (std::isnan(base) || std::isinf(base) || base == 0) continue;
    const int n = i < 16 ? kFitExponents - i : exponent(random);
    const double expected = testing_mpfr::Power(base, n);
    ASSERT_TRUE(SameBits(ExactWholePower(base, n), expected)) << std::hexfloat << base << "^" << n;
  }
}

}  // namespace
}  // namespace kestrum
