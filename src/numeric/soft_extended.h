// The x87's 80-bit extended format in software, for targets whose long double
// is another format: a 64-bit significand with an explicit integer bit, the
// x87's exponent range with its subnormals, infinities and NaN, and every
// operation rounded to nearest, ties to even, bit for bit as the x87 does.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace kestrum {

// The x87's fields of a value.
struct ExtendedFields {
  uint16_t sign_exponent;
  uint64_t significand;
};

namespace soft_extended_detail {

inline constexpr int kBias = 16383;
inline constexpr uint16_t kMaxBiasedExponent = 0x7FFF;
inline constexpr uint16_t kSignBit = 0x8000;
inline constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

// A float or double's bits widened to the extended fields, exactly. A NaN
// keeps its sign and payload and comes out quiet, as the x87 loads it.
template <typename Bits, int kFractionBits, int kSourceBias>
constexpr ExtendedFields Widen(Bits bits) {
  constexpr int kTotalBits = sizeof(Bits) * 8;
  constexpr Bits kFractionMask = (Bits{1} << kFractionBits) - 1;
  constexpr int kMaxSourceBiased = (1 << (kTotalBits - 1 - kFractionBits)) - 1;
  const uint16_t sign = (bits >> (kTotalBits - 1)) != 0 ? kSignBit : 0;
  const auto biased = static_cast<int>((bits >> kFractionBits) & kMaxSourceBiased);
  const uint64_t fraction = static_cast<uint64_t>(bits & kFractionMask) << (63 - kFractionBits);
  if (biased == kMaxSourceBiased) {
    const uint64_t quiet = fraction == 0 ? 0 : uint64_t{1} << 62;
    return {static_cast<uint16_t>(sign | kMaxBiasedExponent), kIntegerBit | fraction | quiet};
  }
  if (biased != 0) {
    return {static_cast<uint16_t>(sign | (biased - kSourceBias + kBias)), kIntegerBit | fraction};
  }
  if (fraction == 0) return {sign, 0};
  // A subnormal source value is a normal extended one.
  const int shift = std::countl_zero(fraction);
  return {static_cast<uint16_t>(sign | (1 - kSourceBias + kBias - shift)), fraction << shift};
}

}  // namespace soft_extended_detail

class SoftExtended {
 public:
  static constexpr int kBias = soft_extended_detail::kBias;
  static constexpr uint16_t kMaxBiasedExponent = soft_extended_detail::kMaxBiasedExponent;
  static constexpr uint16_t kSignBit = soft_extended_detail::kSignBit;
  static constexpr uint64_t kIntegerBit = soft_extended_detail::kIntegerBit;

  constexpr SoftExtended() = default;

  // Exact: every integer of up to 64 bits, float and double is a value of the
  // format. Implicit, as for long double, so that mixed expressions read alike.
  template <std::integral Int>
  constexpr SoftExtended(Int value) {
    const bool negative = value < 0;
    const auto magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude == 0) return;
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    sign_exponent_ = static_cast<uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift));
  }
  constexpr SoftExtended(float value)
      : SoftExtended(
            soft_extended_detail::Widen<uint32_t, 23, 127>(std::bit_cast<uint32_t>(value))) {}
  constexpr SoftExtended(double value)
      : SoftExtended(
            soft_extended_detail::Widen<uint64_t, 52, 1023>(std::bit_cast<uint64_t>(value))) {}

  // The x87's fields: sign and biased exponent, then the significand.
  static constexpr SoftExtended FromBits(uint16_t sign_exponent, uint64_t significand) {
    return SoftExtended(ExtendedFields{sign_exponent, significand});
  }
  constexpr uint16_t sign_exponent() const { return sign_exponent_; }
  constexpr uint64_t significand() const { return significand_; }

  // Rounded to nearest, ties to even, as the x87 stores them.
  explicit operator float() const;
  explicit operator double() const;
  // Toward zero, as a C++ cast; the value must fit the integer type.
  template <std::integral Int>
  explicit operator Int() const {
    return static_cast<Int>(TruncatedBits());
  }

  // The nearest integer, ties to even, for 0 <= x < 2^63.
  uint64_t RoundToUint64() const;

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  // NaN is unordered, and -0 equals 0.
  friend bool operator==(SoftExtended a, SoftExtended b);
  friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);

 private:
  constexpr explicit SoftExtended(ExtendedFields fields)
      : significand_(fields.significand), sign_exponent_(fields.sign_exponent) {}

  // x truncated toward zero, modulo 2^64, for |x| < 2^64.
  uint64_t TruncatedBits() const;

  uint64_t significand_ = 0;
  uint16_t sign_exponent_ = 0;
};

}  // namespace kestrum
