// The fields of the 80-bit format, taken apart for the software type's
// arithmetic and conversions.
#pragma once

#include <bit>
#include <cstdint>

#include "numeric/soft_extended.h"

namespace kestrum::soft_extended_parts {

inline constexpr int kBias = SoftExtended::kBias;
inline constexpr uint16_t kSignBit = SoftExtended::kSignBit;
inline constexpr uint16_t kExponentMask = SoftExtended::kMaxBiasedExponent;
inline constexpr uint64_t kIntegerBit = SoftExtended::kIntegerBit;
inline constexpr uint64_t kQuietBit = uint64_t{1} << 62;
// Of the integer bit, for the smallest normal values and every subnormal.
inline constexpr int kMinExponent = 1 - kBias;
inline constexpr int kMaxExponent = kBias;

// value = significand x 2^(exponent - 63); the integer bit is clear only for
// zero and subnormals.
struct Parts {
  bool negative;
  int exponent;
  uint64_t significand;
};

inline int BiasedExponent(SoftExtended x) { return x.sign_exponent() & kExponentMask; }

inline bool IsNegative(SoftExtended x) { return (x.sign_exponent() & kSignBit) != 0; }

inline bool IsNaN(SoftExtended x) {
  return BiasedExponent(x) == kExponentMask && (x.significand() << 1) != 0;
}

inline bool IsInfinity(SoftExtended x) {
  return BiasedExponent(x) == kExponentMask && (x.significand() << 1) == 0;
}

inline bool IsZero(SoftExtended x) { return BiasedExponent(x) == 0 && x.significand() == 0; }

inline Parts Unpack(SoftExtended x) {
  const int biased = BiasedExponent(x);
  return {IsNegative(x), biased == 0 ? kMinExponent : biased - kBias, x.significand()};
}

// A subnormal's significand shifted up to the integer bit, below kMinExponent.
inline Parts Normalized(SoftExtended x) {
  Parts parts = Unpack(x);
  const int shift = std::countl_zero(parts.significand);
  parts.significand <<= shift;
  parts.exponent -= shift;
  return parts;
}

}  // namespace kestrum::soft_extended_parts
