// Rounding an exact binary value to a narrower significand, to nearest with
// ties to even, as every IEEE format and the x87 round.
#pragma once

#include <cstdint>

#include "numeric/wide_integer.h"

namespace kestrum {

// value = significand x 2^(exponent - precision + 1); the significand has
// `precision` bits, fewer for a subnormal (whose exponent is the lowest), and
// is 0 for a value that rounds to zero.
struct Rounded {
  uint64_t significand;
  int exponent;
};

// Rounds (high + low / 2^64) x 2^(exponent - 63), high's top bit set, to
// `precision` <= 64 bits, in a format whose normal values have exponents of at
// least min_exponent. The caller checks the exponent against its maximum.
// Inline: every operation of the software type ends here.
inline Rounded RoundSignificand(Wide value, int exponent, int precision, int min_exponent) {
  int dropped = 64 - precision;
  if (exponent < min_exponent) {  // subnormal: fewer bits, at the lowest exponent
    dropped += min_exponent - exponent;
    exponent = min_exponent;
  }
  // The kept bits land in high; low's top bit is then the first bit dropped.
  const Wide shifted = ShiftRightJamming(value, dropped);
  uint64_t kept = shifted.high;
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  if (shifted.low > kHalf || (shifted.low == kHalf && (kept & 1) != 0)) {
    const uint64_t all_ones = precision == 64 ? ~uint64_t{0} : (uint64_t{1} << precision) - 1;
    if (kept == all_ones) {  // carried into a new leading bit
      kept = uint64_t{1} << (precision - 1);
      ++exponent;
    } else {
      ++kept;
    }
  }
  return {kept, exponent};
}

}  // namespace kestrum
