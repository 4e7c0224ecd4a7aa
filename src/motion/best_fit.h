// Fits the controllers of one move type so that the engine's single-precision
// replay, written down the way the positions were, gives every step as it was
// recorded.
#pragma once

#include <cstddef>
#include <span>

#include "motion/fit_values.h"
#include "motion/move_type.h"
#include "motion/step_intervals.h"

namespace kestrum {

// Values with how well they reproduce the recording.
struct BestFitResult {
  FitValues values;
  double deviation = 0;   // ReplayDeviation against the positions; +infinity when the replay fails
  std::size_t steps = 0;  // the positions after the first
  std::size_t steps_reproduced = 0;  // of those, the ones whose replay lies in its interval

  std::size_t StepsOutside() const { return steps - steps_reproduced; }
};

// Over the free values of the move (frictioned V and friction with accel 0,
// accelerated V and accel with friction 1, any other move V alone), the floats
// whose replay from the first position lies in every step's interval, and of
// those the one farthest inside (the largest smallest margin); where none
// does, the fewest steps outside, then the smallest largest excess, then the
// smallest deviation. Never reproduces fewer steps than `start` (usually the
// classic fit's values) with its fixed values set to the move's, nor than the
// values it finds closest by the deviation. `intervals` holds one per
// position; deterministic.
BestFitResult BestFit(std::span<const double> positions, std::span<const StepInterval> intervals,
                      MoveType move, const FitValues& start);

// How well the given values reproduce the recording.
BestFitResult MeasureFit(std::span<const double> positions, std::span<const StepInterval> intervals,
                         const FitValues& values);

}  // namespace kestrum
