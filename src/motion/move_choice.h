// Chooses the move type by how well each move's fit reproduces the recording:
// a move with more free values always lands a little closer, so closeness
// alone would pick the frictioned move for a walk.
#pragma once

#include <optional>

#include "motion/best_fit.h"
#include "motion/move_type.h"

namespace kestrum {

// The simplest move (constant, then accelerated, then frictioned) whose fit
// reproduces every step; where none does, the one with the fewest steps
// outside, ties to the simpler. Empty when no move has a fit.
std::optional<MoveType> ChooseReproducingMove(const std::optional<BestFitResult>& constant,
                                              const std::optional<BestFitResult>& accelerated,
                                              const std::optional<BestFitResult>& frictioned);

}  // namespace kestrum
