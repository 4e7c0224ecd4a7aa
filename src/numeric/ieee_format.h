// Packing a rounded significand into the bits of an IEEE binary format.
#pragma once

#include "numeric/round_significand.h"

namespace kestrum {

// The bits of a value rounded to kFractionBits + 1 bits with the format's
// lowest normal exponent 1 - kBias: infinity beyond the range, a subnormal or
// zero below the integer bit.
template <typename Bits, int kFractionBits, int kBias>
Bits PackIeee(bool negative, Rounded rounded) {
  constexpr int kTotalBits = sizeof(Bits) * 8;
  constexpr Bits kExponentField = (Bits{1} << (kTotalBits - 1 - kFractionBits)) - 1;
  constexpr Bits kFractionMask = (Bits{1} << kFractionBits) - 1;
  const Bits sign = negative ? Bits{1} << (kTotalBits - 1) : 0;
  if (rounded.exponent > kBias) return sign | (kExponentField << kFractionBits);
  const auto significand = static_cast<Bits>(rounded.significand);
  if ((significand >> kFractionBits) == 0) return sign | significand;
  const auto biased = static_cast<Bits>(rounded.exponent + kBias);
  return sign | (biased << kFractionBits) | (significand & kFractionMask);
}

}  // namespace kestrum
