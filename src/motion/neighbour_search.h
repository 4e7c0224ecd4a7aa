// Local search over neighbouring single-precision values against the replay.
#pragma once

#include <span>

#include "motion/best_fit.h"

namespace kestrum {

// One of the values a fit may change.
using FitValue = float BestFitResult::*;

// Moves the free values (one or two) by growing numbers of float steps, each
// alone and both together, and, for two values, along each of `slopes`
// (change of the first per change of the second), for as long as the replay
// deviation of `fit` shrinks. fit.deviation must be the deviation of fit.
void SearchNeighbours(std::span<const double> positions, std::span<const FitValue> free,
                      std::span<const double> slopes, BestFitResult& fit);

// The replay deviation of the fit, NaN counting as infinitely far.
double FitDeviation(std::span<const double> positions, const BestFitResult& fit);

}  // namespace kestrum
