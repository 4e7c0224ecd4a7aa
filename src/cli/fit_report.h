// One fit as the command line reports it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "motion/fit_options.h"
#include "motion/fit_result.h"
#include "motion/move_type.h"

namespace kestrum::cli {

// One move type, or each of the three with the one replaying best kept.
struct MoveChoice {
  bool pick_best = false;
  MoveType move = kFrictioned;
};

// Step is int32_t for whole positions, double for decimal ones.
template <typename Step>
struct BasicFitReport {
  std::vector<Step> positions;
  BasicFitResult<Step> result;  // texts with "."; the chosen move type under Auto
};

using FitReport = BasicFitReport<int32_t>;
using DecimalFitReport = BasicFitReport<double>;

// Empty when there is not enough data (for any of the three under Auto).
std::optional<FitReport> FitPositions(std::vector<int32_t> positions, MoveChoice choice,
                                      std::string_view axis, const FitOptions& options);
std::optional<DecimalFitReport> FitPositions(std::vector<double> positions, MoveChoice choice,
                                             std::string_view axis, const FitOptions& options);

}  // namespace kestrum::cli
