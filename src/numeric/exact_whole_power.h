// The exact fallback of WholePower: the power as a big integer, then rounded.
#pragma once

namespace kestrum {

// base^exponent correctly rounded, for a positive finite base and 1 <=
// exponent <= kMaxWholePowerExponent; its time grows with the square of the
// exponent times the significant bits of the base.
double ExactWholePower(double base, int exponent);

}  // namespace kestrum
