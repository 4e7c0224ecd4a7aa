// Extended precision: the x87's 80-bit format with a 64-bit significand, in
// hardware where long double is that format, otherwise (or with
// KESTRUM_SOFT_EXTENDED) in software with the same results bit for bit.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>

#include "numeric/soft_extended.h"

#if LDBL_MANT_DIG == 64 && !defined(KESTRUM_SOFT_EXTENDED)
#define KESTRUM_HARDWARE_EXTENDED 1
#endif

namespace kestrum {

// Each choice in a namespace of its own, so that code built with the other
// (a benchmark's second copy of the fit) links beside it.
#ifdef KESTRUM_HARDWARE_EXTENDED
inline namespace hardware_extended {

using Extended = long double;

namespace extended_detail {
// The x87's memory layout, padded to the size of a long double.
struct Layout {
  uint64_t significand;
  uint16_t sign_exponent;
  unsigned char padding[sizeof(long double) - 10];
};
}  // namespace extended_detail

constexpr Extended FromFields(ExtendedFields fields) {
  return std::bit_cast<long double>(
      extended_detail::Layout{fields.significand, fields.sign_exponent, {}});
}

inline ExtendedFields FieldsOf(Extended x) {
  const auto layout = std::bit_cast<extended_detail::Layout>(x);
  return {layout.sign_exponent, layout.significand};
}

// The nearest integer, ties to even, for 0 <= x < 2^63: where 2^63 + x lies
// the spacing of long doubles is 1. Inline, since a long double passed to a
// call goes through memory.
inline uint64_t RoundToUint64(Extended x) {
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  return static_cast<uint64_t>((x + kTwoTo63) - kTwoTo63);
}

}  // namespace hardware_extended
#else
inline namespace software_extended {

using Extended = SoftExtended;

constexpr Extended FromFields(ExtendedFields fields) {
  return SoftExtended::FromBits(fields.sign_exponent, fields.significand);
}

inline ExtendedFields FieldsOf(Extended x) { return {x.sign_exponent(), x.significand()}; }

inline uint64_t RoundToUint64(Extended x) { return x.RoundToUint64(); }

}  // namespace software_extended
#endif

}  // namespace kestrum
