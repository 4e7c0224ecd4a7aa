#include "motion/move_choice.h"

#include <array>
#include <utility>

namespace kestrum {

std::optional<MoveType> ChooseReproducingMove(const std::optional<BestFitResult>& constant,
                                              const std::optional<BestFitResult>& accelerated,
                                              const std::optional<BestFitResult>& frictioned) {
  const std::array<std::pair<MoveType, const std::optional<BestFitResult>*>, 3> simplest_first{
      {{kConstant, &constant}, {kAccelerated, &accelerated}, {kFrictioned, &frictioned}}};
  std::optional<MoveType> chosen;
  std::size_t fewest_outside = 0;
  for (const auto& [move, fit] : simplest_first) {
    if (!*fit) continue;
    const std::size_t outside = (*fit)->StepsOutside();
    if (!chosen || outside < fewest_outside) {
      chosen = move;
      fewest_outside = outside;
    }
  }
  return chosen;
}

}  // namespace kestrum
