// Local search over neighbouring single-precision values against the replay.
#pragma once

#include <span>

#include "motion/closest_fit.h"
#include "motion/fit_values.h"

namespace kestrum {

// One of the values a fit may change.
using FitValue = float FitValues::*;

// Moves the free values (one or two) by growing numbers of float steps, each
// alone and both together, and, for two values, along each of `slopes`
// (change of the first per change of the second), for as long as the replay
// deviation of `fit` shrinks. fit.deviation must be the deviation of fit.values.
void SearchNeighbours(std::span<const double> positions, std::span<const FitValue> free,
                      std::span<const double> slopes, ClosestFit& fit);

// The replay deviation of the values, NaN counting as infinitely far.
double FitDeviation(std::span<const double> positions, const FitValues& values);

}  // namespace kestrum
