// Unsigned 128-bit arithmetic in two 64-bit halves, in standard C++.
#pragma once

#include <bit>
#include <cstdint>

namespace kestrum {

struct Wide {
  uint64_t high;
  uint64_t low;
};

struct WideSum {
  Wide sum;
  bool carry;
};

struct Quotient {
  uint64_t quotient;
  uint64_t remainder;
};

inline int CountLeadingZeros(Wide x) {
  return x.high != 0 ? std::countl_zero(x.high) : 64 + std::countl_zero(x.low);
}

// For 0 <= count < 128.
inline Wide ShiftLeft(Wide x, int count) {
  if (count == 0) return x;
  if (count >= 64) return {x.low << (count - 64), 0};
  return {(x.high << count) | (x.low >> (64 - count)), x.low << count};
}

// Shifted right by count >= 0; bits shifted out are ORed into the lowest bit,
// so that rounding still sees whether anything below was nonzero.
inline Wide ShiftRightJamming(Wide x, int count) {
  if (count == 0) return x;
  if (count < 64) {
    const uint64_t lost = x.low << (64 - count);
    return {x.high >> count, (x.high << (64 - count)) | (x.low >> count) | (lost != 0 ? 1 : 0)};
  }
  if (count == 64) return {0, x.high | (x.low != 0 ? 1 : 0)};
  if (count < 128) {
    const uint64_t lost = (x.high << (128 - count)) | x.low;
    return {0, (x.high >> (count - 64)) | (lost != 0 ? 1 : 0)};
  }
  return {0, (x.high | x.low) != 0 ? uint64_t{1} : 0};
}

inline WideSum AddWithCarry(Wide a, Wide b) {
  const uint64_t low = a.low + b.low;
  const uint64_t low_carry = low < a.low ? 1 : 0;
  const uint64_t high = a.high + b.high + low_carry;
  const bool carry = high < a.high || (high == a.high && low_carry != 0);
  return {{high, low}, carry};
}

// For a >= b.
inline Wide Subtract(Wide a, Wide b) {
  const uint64_t borrow = a.low < b.low ? 1 : 0;
  return {a.high - b.high - borrow, a.low - b.low};
}

// The full product.
inline Wide Multiply(uint64_t a, uint64_t b) {
  constexpr uint64_t kHalf = 0xFFFFFFFF;
  const uint64_t a_low = a & kHalf;
  const uint64_t a_high = a >> 32;
  const uint64_t b_low = b & kHalf;
  const uint64_t b_high = b >> 32;
  const uint64_t low_low = a_low * b_low;
  const uint64_t high_low = a_high * b_low;
  const uint64_t low_high = a_low * b_high;
  const uint64_t high_high = a_high * b_high;
  const uint64_t middle = (low_low >> 32) + (high_low & kHalf) + low_high;
  return {high_high + (high_low >> 32) + (middle >> 32), (middle << 32) | (low_low & kHalf)};
}

// dividend / divisor for a divisor with its top bit set and dividend.high <
// divisor, so that the quotient fits in 64 bits.
Quotient Divide(Wide dividend, uint64_t divisor);

}  // namespace kestrum
