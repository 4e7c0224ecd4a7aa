// Double-double arithmetic with an exponent of its own: products of many
// factors near one keep about 104 bits, whatever the range they reach.
// Inline, for the loops of powers that are made of little else.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>

namespace kestrum {

// Exact sums and products need every double operation rounded to double, not
// held wider as on the x87 of 32-bit x86.
static_assert(FLT_EVAL_METHOD == 0, "double-double arithmetic needs double evaluation");

// high + low, |low| at most half an ulp of high.
struct DoubleDouble {
  double high;
  double low;
};

// value x 2^exponent, value.high in [1, 2).
struct ScaledDoubleDouble {
  DoubleDouble value;
  int exponent;
};

namespace double_double_detail {

// For |a| >= |b|: high + low = a + b exactly.
inline DoubleDouble FastTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// Halves of at most 26 bits each (Veltkamp's split).
inline DoubleDouble Split(double x) {
  constexpr double kSplitter = 134217729;  // 2^27 + 1
  const double scaled = kSplitter * x;
  const double high = scaled - (scaled - x);
  return {high, x - high};
}

// high + low = a * b exactly (Dekker's product, which needs no fused
// multiply-add, for operands far from overflow and underflow).
inline DoubleDouble TwoProduct(double a, DoubleDouble a_halves, double b, DoubleDouble b_halves) {
  const double product = a * b;
  const double error = ((a_halves.high * b_halves.high - product) + a_halves.high * b_halves.low +
                        a_halves.low * b_halves.high) +
                       a_halves.low * b_halves.low;
  return {product, error};
}

// Factors in [1, 2) give a product in [1, 4), which rounding can bring just
// below 1.
inline ScaledDoubleDouble Normalized(DoubleDouble value, int exponent) {
  if (value.high >= 2) return {{value.high / 2, value.low / 2}, exponent + 1};
  if (value.high < 1) return {{value.high * 2, value.low * 2}, exponent - 1};
  return {value, exponent};
}

}  // namespace double_double_detail

// A positive finite double, exactly.
inline ScaledDoubleDouble Scale(double positive) {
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
  const auto one_to_two =
      std::bit_cast<double>((uint64_t{1023} << 52) | (significand & kFractionMask));
  return {{one_to_two, 0}, exponent};
}

// Products by one factor, split once. Each has a relative error below
// 2^-102: 7 u^2 for the algorithm (Joldes, Muller and Popescu's DWTimesDW1),
// u = 2^-53.
class RepeatedFactor {
 public:
  explicit RepeatedFactor(const ScaledDoubleDouble& factor)
      : factor_(factor), halves_(double_double_detail::Split(factor.value.high)) {}

  ScaledDoubleDouble Times(const ScaledDoubleDouble& x) const {
    using double_double_detail::Split;
    const double a = x.value.high;
    const double b = factor_.value.high;
    const DoubleDouble product = double_double_detail::TwoProduct(a, Split(a), b, halves_);
    const double cross = a * factor_.value.low + x.value.low * b;
    return double_double_detail::Normalized(
        double_double_detail::FastTwoSum(product.high, product.low + cross),
        x.exponent + factor_.exponent);
  }

 private:
  ScaledDoubleDouble factor_;
  DoubleDouble halves_;
};

inline ScaledDoubleDouble Times(const ScaledDoubleDouble& x, const ScaledDoubleDouble& y) {
  return RepeatedFactor(y).Times(x);
}

}  // namespace kestrum
