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
Rounded RoundSignificand(Wide value, int exponent, int precision, int min_exponent);

}  // namespace kestrum
