// Replays fitted controllers the way the engine applies them, in single precision.
#pragma once

#include <span>
#include <vector>

#include "motion/fit_values.h"

namespace kestrum {

// Largest distance between the replayed and the measured positions, each
// measured one taken as the float nearest it; 0 when every step matches,
// +infinity when the replay leaves the float range.
float ReplayDeviation(std::span<const double> positions, const FitValues& values);

// The same, but stops at the first step whose deviation reaches `bound`: below
// the bound the result is the full deviation, otherwise some value >= bound.
float ReplayDeviationUpTo(std::span<const double> positions, float velocity, float accel,
                          float friction, float bound);

// The replayed positions themselves, for a plot: `first`, then one per step;
// values beyond the float range stay infinite or NaN.
std::vector<float> ReplayPositions(float first, const FitValues& values, std::size_t steps);

// The same from the first recorded position over as many steps as were
// recorded: one value per position, none when there are none.
std::vector<float> ReplayPositions(std::span<const double> recorded, const FitValues& values);

}  // namespace kestrum
