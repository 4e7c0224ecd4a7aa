// Powers of ten in extended precision, for the general real format.
#pragma once

#include "numeric/extended.h"

namespace kestrum::real_format_detail {

// Covers the decimal exponents of every float and the scale factors 10^(18 - e).
inline constexpr int kMinPowerOfTen = -45;
inline constexpr int kMaxPowerOfTen = 62;
// The same for every double.
inline constexpr int kMinDoublePowerOfTen = -324;
inline constexpr int kMaxDoublePowerOfTen = 342;

// 10^k correctly rounded to extended precision, for kMinDoublePowerOfTen <=
// k <= kMaxDoublePowerOfTen.
Extended PowerOfTen(int k);

// The e with 10^(e-1) <= magnitude < 10^e, for a positive finite magnitude.
int DecimalExponent(float magnitude);
int DecimalExponent(double magnitude);

}  // namespace kestrum::real_format_detail
