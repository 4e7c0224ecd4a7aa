#include "numeric/double_double.h"

#include <bit>
#include <cstdint>

namespace kestrum {
namespace {

// For |a| >= |b|: high + low = a + b exactly.
DoubleDouble FastTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// Halves of at most 26 bits each (Veltkamp's split).
DoubleDouble Split(double x) {
  constexpr double kSplitter = 134217729;  // 2^27 + 1
  const double scaled = kSplitter * x;
  const double high = scaled - (scaled - x);
  return {high, x - high};
}

// high + low = a * b exactly (Dekker's product, which needs no fused
// multiply-add, for operands far from overflow and underflow).
DoubleDouble TwoProduct(double a, double b) {
  const double product = a * b;
  const DoubleDouble x = Split(a);
  const DoubleDouble y = Split(b);
  const double error =
      ((x.high * y.high - product) + x.high * y.low + x.low * y.high) + x.low * y.low;
  return {product, error};
}

DoubleDouble Times(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble product = TwoProduct(x.high, y.high);
  const double cross = x.high * y.low + x.low * y.high;
  return FastTwoSum(product.high, product.low + cross);
}

}  // namespace

ScaledDoubleDouble Scale(double positive) {
  constexpr uint64_t kFractionMask = (uint64_t{1} << 52) - 1;
  const auto bits = std::bit_cast<uint64_t>(positive);
  const auto biased = static_cast<int>(bits >> 52);
  uint64_t significand = bits & kFractionMask;
  int exponent = biased - 1023;
  if (biased == 0) {  // subnormal
    const int shift = std::countl_zero(significand) - 11;
    significand <<= shift;
    exponent = -1022 - shift;
  }
  const auto one_to_two = std::bit_cast<double>((uint64_t{1023} << 52) | (significand & kFractionMask));
  return {{one_to_two, 0}, exponent};
}

// Factors in [1, 2) give a product in [1, 4), which rounding can bring just
// below 1.
ScaledDoubleDouble Times(const ScaledDoubleDouble& x, const ScaledDoubleDouble& y) {
  ScaledDoubleDouble product{Times(x.value, y.value), x.exponent + y.exponent};
  if (product.value.high >= 2) {
    product.value = {product.value.high / 2, product.value.low / 2};
    ++product.exponent;
  } else if (product.value.high < 1) {
    product.value = {product.value.high * 2, product.value.low * 2};
    --product.exponent;
  }
  return product;
}

}  // namespace kestrum
