// Whole powers of a double, correctly rounded, the same on every platform.
#pragma once

#include <span>

namespace kestrum {

// Exponents the exact fallback handles quickly; the fit's reach 2,499.
inline constexpr int kMaxWholePowerExponent = 4096;

// base^exponent rounded to nearest, ties to even, for 0 <= exponent <=
// kMaxWholePowerExponent: what pow gives with a whole exponent where pow is
// exact. Beyond the double range the result is an infinity or a zero of the
// right sign; 0, infinities and NaN behave as in pow, and base^0 is 1.
double WholePower(double base, int exponent);

// out[k - 1] = WholePower(base, k) for k = 1 ... out.size(), with one product
// per power; out.size() <= kMaxWholePowerExponent.
void WholePowers(double base, std::span<double> out);

}  // namespace kestrum
