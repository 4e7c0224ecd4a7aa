// Powers of ten rounded once to extended precision, as constants: the
// platform's text-to-number conversion is never trusted with them.
#pragma once

#include <array>

#include "numeric/extended.h"

namespace kestrum {

// The decimal exponents of every double and beyond, up to the scale factors
// 10^(18 - e) that the real format multiplies by.
inline constexpr int kLowestTablePowerOfTen = -324;
inline constexpr int kHighestTablePowerOfTen = 342;

// Entry k - kLowestTablePowerOfTen is 10^k rounded to nearest, ties to even.
extern const std::array<Extended, kHighestTablePowerOfTen - kLowestTablePowerOfTen + 1>
    kPowersOfTen;

}  // namespace kestrum
