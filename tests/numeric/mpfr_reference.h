// Correctly rounded reference values from MPFR.
#pragma once

#include <cstdint>

#include "numeric/extended.h"

namespace kestrum::testing_mpfr {

// base^exponent rounded to the nearest double, ties to even, with the
// double's subnormals and overflow, for exponent >= 1. Uses the calling
// thread's MPFR exponent range.
double Power(double base, int exponent);

// 10^k rounded to nearest, ties to even, to a 64-bit significand, as the
// x87's fields (no power of ten in the table's range is subnormal there).
ExtendedFields PowerOfTen(int k);

}  // namespace kestrum::testing_mpfr
