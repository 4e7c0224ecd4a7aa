#include "numeric/fast_whole_power.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "numeric/double_double.h"
#include "numeric/ieee_format.h"
#include "numeric/round_significand.h"

namespace kestrum {
namespace {

constexpr int kMaxExponent = 1023;
constexpr int kMinNormalExponent = -1022;
constexpr int kZeroBelow = -1075;  // half the smallest subnormal

double PowerOfTwo(int exponent) {
  return std::bit_cast<double>(static_cast<uint64_t>(exponent + 1023) << 52);
}

// A power taken with exponent - 1 products, correctly rounded to a double;
// empty when too close to a midpoint to decide (exact ties above all). The
// relative errors of the factors and of each product add up: x^n, in
// whatever order its products are taken, is within n * 2^-102 of the power,
// n * 2^-49 units in the last place of 53 bits. The bound adds one unit of
// that for the rounding of the fraction.
std::optional<double> RoundPower(ScaledDoubleDouble power, int exponent) {
  DoubleDouble value = power.value;
  const double bound = (exponent + 1) * 0x1p-49;
  if (power.exponent > kMaxExponent) return std::numeric_limits<double>::infinity();
  if (power.exponent >= kMinNormalExponent) {
    // high, the double nearest the double-double, is the power's unless the
    // power lies beyond the midpoint half a unit away. Just below a power of
    // two the units halve.
    const double units =
        value.high == 1 && value.low < 0 && power.exponent > kMinNormalExponent ? 0x1p53 : 0x1p52;
    if (std::fabs(std::fabs(value.low) * units - 0.5) <= bound) return std::nullopt;
    return std::bit_cast<double>(std::bit_cast<uint64_t>(value.high) +
                                 (static_cast<uint64_t>(power.exponent) << 52));
  }
  if (power.exponent < kZeroBelow) return 0.0;
  // A subnormal: the significand in units of the last place, with fewer than
  // 53 bits, which high and low straddle. Just below a power of two, counted
  // in the binade below, whose spacing is the same.
  if (value.high == 1 && value.low < 0) {
    value = {2, value.low * 2};
    --power.exponent;
  }
  const double unit_scale = PowerOfTwo(power.exponent + 1074);
  const double scaled = value.high * unit_scale;
  const double whole = std::floor(scaled);
  // In [-0.5, 1); the midpoints are -0.5 and 0.5.
  const double fraction = (scaled - whole) + value.low * unit_scale;
  if (std::fabs(fraction - 0.5) <= bound || std::fabs(fraction + 0.5) <= bound) {
    return std::nullopt;
  }
  auto significand = static_cast<uint64_t>(whole);
  if (fraction > 0.5) ++significand;
  if (fraction < -0.5) --significand;
  return std::bit_cast<double>(
      PackIeee<uint64_t, 52, 1023>(false, {significand, kMinNormalExponent}));
}

}  // namespace

std::optional<double> FastWholePower(double base, int exponent) {
  ScaledDoubleDouble power{{1, 0}, 0};
  ScaledDoubleDouble square = Scale(base);
  for (auto rest = static_cast<unsigned>(exponent);; rest >>= 1) {
    if ((rest & 1) != 0) power = Times(power, square);
    if (rest <= 1) break;
    square = Times(square, square);
  }
  return RoundPower(power, exponent);
}

// Four chains of products, x^k = x^(k-4) * x^4, which the processor runs
// side by side: one chain would wait on each product in turn. x^4 takes
// three products and each step one more, so x^k still takes k - 1.
void FastWholePowers(double base, std::span<double> out) {
  constexpr std::size_t kChains = 4;
  ScaledDoubleDouble powers[kChains] = {Scale(base)};
  const RepeatedFactor factor(powers[0]);
  for (std::size_t j = 1; j < kChains; ++j) powers[j] = factor.Times(powers[j - 1]);
  const RepeatedFactor step(powers[kChains - 1]);
  // The powers only go further from one: once the first of a block, the
  // nearest one, is well beyond the range, so is every power after it.
  const bool growing = powers[0].exponent >= 0;
  for (std::size_t i = 0; i < out.size(); i += kChains) {
    const int nearest = powers[0].exponent;
    if (growing ? nearest > kMaxExponent + 1 : nearest < kZeroBelow - 1) {
      std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.end(),
                growing ? std::numeric_limits<double>::infinity() : 0.0);
      return;
    }
    for (std::size_t j = 0; j < kChains && i + j < out.size(); ++j) {
      const std::optional<double> rounded = RoundPower(powers[j], static_cast<int>(i + j + 1));
      out[i + j] = rounded ? *rounded : std::numeric_limits<double>::quiet_NaN();
    }
    for (ScaledDoubleDouble& power : powers) power = step.Times(power);
  }
}

}  // namespace kestrum
