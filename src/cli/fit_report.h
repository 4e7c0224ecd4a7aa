// One fit as the command line reports it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "motion/motion_fit.h"
#include "motion/move_type.h"

namespace kestrum::cli {

// One move type, or each of the three with the one replaying best kept.
struct TMoveChoice {
  bool Auto = false;
  TMoveType Move = mtFrictioned;
};

struct TFitReport {
  TMoveType Move;  // the type fitted; the chosen one under Auto
  std::vector<int32_t> Positions;
  TMotionFit Fit;
  float Deviation;  // of the engine replay; +infinity when it leaves the float range
};

// Empty when there is not enough data (for any of the three under Auto).
std::optional<TFitReport> FitPositions(std::vector<int32_t> positions, TMoveChoice choice);

}  // namespace kestrum::cli
