// Chooses the move type by how well each move's fit reproduces the recording:
// a move with more free values always lands a little closer, so closeness
// alone would pick the frictioned move for a walk.
#pragma once

#include <cstddef>
#include <optional>

#include "motion/move_type.h"

namespace kestrum {

// Given the steps each move's fit leaves outside their intervals (none for a
// move without enough data): the simplest move (constant, then accelerated,
// then frictioned) that reproduces every step; where none does, the one with
// the fewest steps outside, ties to the simpler. Empty when no move has a fit.
std::optional<MoveType> ChooseReproducingMove(std::optional<std::size_t> constant_outside,
                                              std::optional<std::size_t> accelerated_outside,
                                              std::optional<std::size_t> frictioned_outside);

}  // namespace kestrum
