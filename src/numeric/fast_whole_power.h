// The fast path of the whole powers: the power in double-double arithmetic,
// kept when its error bound shows on which side of a rounding midpoint it lies.
#pragma once

#include <optional>
#include <span>

namespace kestrum {

// base^exponent by repeated squaring, rounded so, for a positive finite base.
std::optional<double> FastWholePower(double base, int exponent);

// out[k - 1] = base^k rounded so for k = 1 ... out.size(), one product per
// power, for a positive finite base; NaN, which no such power is, where
// undecided.
void FastWholePowers(double base, std::span<double> out);

}  // namespace kestrum
