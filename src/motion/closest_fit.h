// Fits the controllers of one move type so that the engine's single-precision
// replay stays as close as possible to the recorded positions.
#pragma once

#include <span>

#include "motion/fit_values.h"
#include "motion/move_type.h"

namespace kestrum {

struct ClosestFit {
  FitValues values;
  double deviation = 0;  // ReplayDeviation of the values; +infinity when the replay fails
};

// Minimises the largest |replay - recorded| over the free values of the move:
// frictioned V and friction (accel 0), accelerated V and accel (friction 1),
// any other move V alone. Never further off than `start` (usually the classic
// fit's values) with its fixed values set to the move's; deterministic.
ClosestFit ClosestValues(std::span<const double> positions, MoveType move, const FitValues& start);

// The start with the values the move does not fit set to their neutral ones.
FitValues StartOfMove(MoveType move, const FitValues& start);

}  // namespace kestrum
