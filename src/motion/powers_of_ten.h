// Powers of ten in extended precision, for the general real format.
#pragma once

namespace kestrum::real_format_detail {

// Covers the decimal exponents of every float and the scale factors 10^(18 - e).
inline constexpr int MinPowerOfTen = -45;
inline constexpr int MaxPowerOfTen = 62;

// 10^k correctly rounded to long double, for MinPowerOfTen <= k <= MaxPowerOfTen.
long double PowerOfTen(int k);

// The e with 10^(e-1) <= magnitude < 10^e, for a positive finite float magnitude.
int DecimalExponent(long double magnitude);

}  // namespace kestrum::real_format_detail
