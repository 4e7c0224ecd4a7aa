/*
 * Makes one pass over the moves, listed from simplest to most general, and keeps the lowest count
 * seen so far.
 */
#include "motion/move_choice.h"

#include <array>
#include <utility>

namespace kestrum {

std::optional<MoveType> ChooseReproducingMove(std::optional<std::size_t> constant_outside,
                                              std::optional<std::size_t> accelerated_outside,
                                              std::optional<std::size_t> frictioned_outside) {
  const std::array<std::pair<MoveType, std::optional<std::size_t>>, 3> simplest_first{{
      {MoveType::kConstant, constant_outside},
      {MoveType::kAccelerated, accelerated_outside},
      {MoveType::kFrictioned, frictioned_outside},
  }};
  std::optional<MoveType> chosen;
  std::size_t fewest_outside = 0;
  for (const auto& [move, outside] : simplest_first) {
    // The strict comparison leaves a tie with the earlier, simpler move: counts 2, 0, 0 give
    // accelerated, and 0, 0, 0 give constant.
    if (outside && (!chosen || *outside < fewest_outside)) {
      chosen = move;
      fewest_outside = *outside;
    }
  }
  return chosen;
}

}  // namespace kestrum
