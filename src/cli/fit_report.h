// One fit as the command line reports it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "motion/fit_options.h"
#include "motion/fit_result.h"
#include "motion/move_type.h"
#include "scan/positions.h"

namespace kestrum::cli {

// One move type, or each of the three with the one replaying best kept.
struct MoveChoice {
  bool pick_best = false;
  StoredMoveType move = MoveType::kFrictioned;
};

struct FitReport {
  Positions positions;
  FitResult result;  // texts with "."; the chosen move type under pick_best
};

// Empty when there is not enough data (for any of the three under pick_best).
std::optional<FitReport> FitPositions(Positions positions, MoveChoice choice, std::string_view axis,
                                      const FitOptions& options);

// Whether FitPositions gives a report for that many positions, told without
// fitting them.
bool GivesReport(std::size_t count, MoveChoice choice);

}  // namespace kestrum::cli
