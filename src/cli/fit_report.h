// One fit as the command line reports it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "motion/fit_result.h"
#include "motion/move_type.h"

namespace kestrum::cli {

// One move type, or each of the three with the one replaying best kept.
struct MoveChoice {
  bool pick_best = false;
  MoveType move = kFrictioned;
};

struct FitReport {
  MoveType move;  // the type fitted; the chosen one under Auto
  std::vector<int32_t> positions;
  FitResult result;  // texts with "."
  float deviation;  // of the engine replay; +infinity when it leaves the float range
};

// Empty when there is not enough data (for any of the three under Auto).
std::optional<FitReport> FitPositions(std::vector<int32_t> positions, MoveChoice choice,
                                       std::string_view axis);

}  // namespace kestrum::cli
