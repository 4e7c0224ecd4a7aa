// Double-double arithmetic with an exponent of its own: products of many
// factors near one keep about 104 bits, whatever the range they reach.
#pragma once

namespace kestrum {

// high + low, |low| at most half an ulp of high.
struct DoubleDouble {
  double high;
  double low;
};

// value x 2^exponent, value.high in [1, 2).
struct ScaledDoubleDouble {
  DoubleDouble value;
  int exponent;
};

// A positive finite double, exactly.
ScaledDoubleDouble Scale(double positive);

// The product, with a relative error below 2^-102: 7 u^2 for the algorithm
// (Joldes, Muller and Popescu's DWTimesDW1), u = 2^-53.
ScaledDoubleDouble Times(const ScaledDoubleDouble& x, const ScaledDoubleDouble& y);

}  // namespace kestrum
