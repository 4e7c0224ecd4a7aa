/*
 * Implements the arithmetic and comparisons of the software 80-bit type on plain values, with no
 * shared state. Each arithmetic operation settles NaNs, then infinities, then zeros, so its
 * general path meets finite nonzero operands alone. That path builds a 128-bit result whose low
 * word holds what lies below the 64-bit significand, exactly or with a sticky lowest bit, and
 * hands it to one routine that normalises, rounds once and encodes. Comparison works directly on
 * the fields, and equality follows from it.
 */
#include "numeric/soft_extended.h"

#include <utility>

#include "numeric/round_significand.h"
#include "numeric/soft_extended_parts.h"
#include "numeric/wide_integer.h"

namespace kestrum {
namespace {

using soft_extended_parts::BiasedExponent;
using soft_extended_parts::IsInfinity;
using soft_extended_parts::IsNaN;
using soft_extended_parts::IsNegative;
using soft_extended_parts::IsZero;
using soft_extended_parts::kBias;
using soft_extended_parts::kExponentMask;
using soft_extended_parts::kIntegerBit;
using soft_extended_parts::kMaxExponent;
using soft_extended_parts::kMinExponent;
using soft_extended_parts::kQuietBit;
using soft_extended_parts::kSignBit;
using soft_extended_parts::Normalized;
using soft_extended_parts::Parts;
using soft_extended_parts::Unpack;

// The x87's answer to an invalid operation: a negative quiet NaN.
constexpr SoftExtended kDefaultNaN = SoftExtended::FromBits(0xFFFF, 0xC000000000000000);

uint16_t Sign(bool negative) { return negative ? kSignBit : 0; }

SoftExtended Zero(bool negative) { return SoftExtended::FromBits(Sign(negative), 0); }

SoftExtended Infinity(bool negative) {
  return SoftExtended::FromBits(Sign(negative) | kExponentMask, kIntegerBit);
}

SoftExtended WithSign(SoftExtended x, bool negative) {
  return SoftExtended::FromBits((x.sign_exponent() & kExponentMask) | Sign(negative),
                                x.significand());
}

// The x87's choice: a quiet NaN before a signalling one, otherwise the larger
// significand, and of two equal ones the positive; the result is quiet.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
  SoftExtended chosen = a;
  if (!IsNaN(a)) {
    chosen = b;
  } else if (IsNaN(b)) {
    const bool a_quiet = (a.significand() & kQuietBit) != 0;
    const bool b_quiet = (b.significand() & kQuietBit) != 0;
    if (a_quiet != b_quiet) {
      chosen = a_quiet ? a : b;
    } else if (b.significand() > a.significand() ||
               (b.significand() == a.significand() && (b.sign_exponent() & kSignBit) == 0)) {
      chosen = b;
    }
  }
  // Quieted only after the choice, which depends on which operand was signalling.
  return SoftExtended::FromBits(chosen.sign_exponent(), chosen.significand() | kQuietBit);
}

// (high + low / 2^64) x 2^(exponent - 63), rounded and packed; any nonzero
// wide value, normalised here.
SoftExtended Pack(bool negative, int exponent, Wide value) {
  if (value.high == 0 && value.low == 0) return Zero(negative);
  const int shift = CountLeadingZeros(value);
  // RoundSignificand needs the top bit set, so leading zeros left by cancellation or a product are
  // shifted out and the exponent falls by as many.
  const Rounded rounded =
      RoundSignificand(ShiftLeft(value, shift), exponent - shift, 64, kMinExponent);
  // Tested after rounding, since a carry out of an all-ones significand can raise the exponent
  // past the maximum.
  if (rounded.exponent > kMaxExponent) return Infinity(negative);
  if (rounded.significand == 0) return Zero(negative);
  // A clear integer bit marks a subnormal, stored with biased exponent 0. A subnormal that rounds
  // up to the integer bit gets kMinExponent + kBias = 1, the smallest normal value.
  const int biased = (rounded.significand & kIntegerBit) != 0 ? rounded.exponent + kBias : 0;
  return SoftExtended::FromBits(static_cast<uint16_t>(Sign(negative) | biased),
                                rounded.significand);
}

SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  Parts big = Unpack(a);
  Parts small = Unpack(b);
  // Subtraction is addition with b's sign flipped, after the NaN check so that a NaN keeps its own
  // sign.
  small.negative = small.negative != subtract;
  if (IsInfinity(a) || IsInfinity(b)) {
    if (IsInfinity(a) && IsInfinity(b) && big.negative != small.negative) return kDefaultNaN;
    return IsInfinity(a) ? a : WithSign(b, small.negative);
  }
  if (IsZero(b)) return IsZero(a) ? Zero(big.negative && small.negative) : a;
  if (IsZero(a)) return WithSign(b, small.negative);
  // Ordered by magnitude, so that the shift count below is not negative and the difference cannot
  // wrap.
  if (std::pair(big.exponent, big.significand) < std::pair(small.exponent, small.significand)) {
    std::swap(big, small);
  }
  const Wide larger{big.significand, 0};
  // A gap of up to 64 loses nothing. Beyond it the lost bits survive as the lowest bit, and as
  // cancellation then costs at most one leading bit, that bit stays far below the rounding point.
  const Wide smaller = ShiftRightJamming({small.significand, 0}, big.exponent - small.exponent);
  if (big.negative != small.negative) {
    const Wide difference = Subtract(larger, smaller);
    // Exact cancellation gives +0 even when the larger operand was negative; Pack would keep the
    // sign.
    if (difference.high == 0 && difference.low == 0) return Zero(false);
    return Pack(big.negative, big.exponent, difference);
  }
  const auto [sum, carry] = AddWithCarry(larger, smaller);
  if (!carry) return Pack(big.negative, big.exponent, sum);
  // The carry is a 129th bit, put back on top after halving: 1 + 1 leaves high 0 with a carry,
  // then the integer bit alone with exponent 1, which is 2.
  Wide halved = ShiftRightJamming(sum, 1);
  halved.high |= kIntegerBit;
  return Pack(big.negative, big.exponent + 1, halved);
}

// What the remainder of a division leaves below the quotient, as the bits
// below the significand: zero, under a half, a half, or over it.
uint64_t RemainderBits(uint64_t remainder, uint64_t divisor) {
  if (remainder == 0) return 0;
  // Compared with divisor - remainder because doubling the remainder could overflow. For 2 of 3
  // the rest is 1, so the result is over a half.
  const uint64_t rest = divisor - remainder;
  if (remainder < rest) return 1;
  return remainder == rest ? kIntegerBit : kIntegerBit | 1;
}

}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }

SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (IsInfinity(a) || IsInfinity(b)) {
    return IsZero(a) || IsZero(b) ? kDefaultNaN : Infinity(negative);
  }
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Parts x = Normalized(a);
  const Parts y = Normalized(b);
  // 1 x 1 gives 2^126, so high is 2^62 with exponent 1, and Pack shifts once to exponent 0.
  return Pack(negative, x.exponent + y.exponent + 1, Multiply(x.significand, y.significand));
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (IsInfinity(a)) return IsInfinity(b) ? kDefaultNaN : Infinity(negative);
  if (IsInfinity(b)) return Zero(negative);
  // Both operands are finite here: 0 / 0 is invalid, any other value over zero is infinite.
  if (IsZero(b)) return IsZero(a) ? kDefaultNaN : Infinity(negative);
  if (IsZero(a)) return Zero(negative);
  const Parts x = Normalized(a);
  const Parts y = Normalized(b);
  // A dividend shifted so that the quotient has exactly 64 bits.
  const bool at_least = x.significand >= y.significand;
  const Wide dividend =
      at_least ? Wide{x.significand >> 1, x.significand << 63} : Wide{x.significand, 0};
  // The dividend's high word is below the divisor in both cases, so the quotient cannot overflow
  // 64 bits.
  const Quotient q = Divide(dividend, y.significand);
  const int exponent = x.exponent - y.exponent - (at_least ? 0 : 1);
  return Pack(negative, exponent, {q.quotient, RemainderBits(q.remainder, y.significand)});
}

bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
  if (IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
  // Must precede the sign test, which would put -0 below 0.
  if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
  const bool a_negative = IsNegative(a);
  if (a_negative != IsNegative(b)) {
    return a_negative ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  const std::strong_ordering order = BiasedExponent(a) != BiasedExponent(b)
                                         ? BiasedExponent(a) <=> BiasedExponent(b)
                                         : a.significand() <=> b.significand();
  // The order so far is of magnitudes; for negative values it is reversed, so -2 comes out less
  // than -1.
  return a_negative ? 0 <=> order : order;
}

}  // namespace kestrum
