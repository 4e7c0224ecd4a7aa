// The fast path of the whole powers: the power in double-double arithmetic,
// kept when its error bound shows on which side of a rounding midpoint it lies.
#pragma once

#include <optional>

#include "numeric/double_double.h"

namespace kestrum {

// A power of exponent factors, each product adding at most 2^-102 of relative
// error, correctly rounded to a double; empty when too close to a midpoint to
// decide (exact ties above all). For 1 <= exponent <= kMaxWholePowerExponent.
std::optional<double> RoundPower(ScaledDoubleDouble power, int exponent);

// base^exponent by repeated squaring, rounded so, for a positive finite base.
std::optional<double> FastWholePower(double base, int exponent);

}  // namespace kestrum
