// Finds recorded steps that look written wrongly, so that a fit can set them
// free rather than be pulled towards them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "motion/fit_values.h"
#include "motion/step_intervals.h"

namespace kestrum {

// Of the steps the values' replay leaves outside their intervals, those that
// most look written wrongly: far outside and off the line through their
// neighbours, at least half as much as the one that looks it most; at most 4,
// or one step in 50. Steps no float reproduces are passed over.
std::vector<std::size_t> WrongLookingSteps(std::span<const double> positions,
                                           std::span<const StepInterval> intervals,
                                           const FitValues& values);

}  // namespace kestrum
