#include "numeric/fast_whole_power.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/ieee_format.h"
#include "numeric/round_significand.h"

namespace kestrum {
namespace {

double PowerOfTwo(int exponent) {
  return std::bit_cast<double>(static_cast<uint64_t>(exponent + 1023) << 52);
}

}  // namespace

// The relative errors of the factors and of each product add up: x^n, in
// whatever order its products are taken, is within n * 2^-102 of the power,
// n * 2^-49 units in the last place of 53 bits. The bound adds one unit of
// that for the rounding of the fraction.
std::optional<double> RoundPower(ScaledDoubleDouble power, int exponent) {
  DoubleDouble value = power.value;
  // Just below a power of two the spacing halves: count it in the binade below.
  if (value.high == 1 && value.low < 0) {
    value = {2, value.low * 2};
    --power.exponent;
  }
  if (power.exponent > 1023) return std::numeric_limits<double>::infinity();
  if (power.exponent < -1075) return 0.0;  // below half the smallest subnormal
  // The significand in units of the last place: 53 bits, fewer for a subnormal.
  const bool subnormal = power.exponent < -1022;
  const int precision = subnormal ? power.exponent + 1075 : 53;
  const double unit_scale = PowerOfTwo(precision - 1);
  const double scaled = value.high * unit_scale;
  const double whole = std::floor(scaled);
  // In [-0.5, 1); the midpoints are -0.5 and 0.5.
  const double fraction = (scaled - whole) + value.low * unit_scale;
  const double bound = (exponent + 1) * 0x1p-49;
  if (std::fabs(fraction - 0.5) <= bound || std::fabs(fraction + 0.5) <= bound) {
    return std::nullopt;
  }
  auto significand = static_cast<uint64_t>(whole);
  if (fraction > 0.5) ++significand;
  if (fraction < -0.5) --significand;
  Rounded rounded{significand, subnormal ? -1022 : power.exponent};
  if (significand == uint64_t{1} << 53) rounded = {significand >> 1, rounded.exponent + 1};
  return std::bit_cast<double>(PackIeee<uint64_t, 52, 1023>(false, rounded));
}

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

}  // namespace kestrum
