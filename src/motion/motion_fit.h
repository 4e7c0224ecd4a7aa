// The classic fit: velocity, acceleration and friction as averages of the
// step-by-step series of a motion.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "motion/fit_values.h"
#include "motion/move_type.h"
#include "scan/positions.h"

namespace kestrum {

// What the step grid shows beside the positions.
struct StepSeries {
  std::vector<double> vel;    // n-1 first differences
  std::vector<double> acc;    // n-2 second differences (empty when n = 2)
  std::vector<float> mul;     // n-2 velocity ratios (empty when n = 2)
  std::vector<float> moment;  // n-1 per-step initial-velocity estimates; empty for a constant move
};

struct MotionFit {
  StepSeries steps;
  FitValues values;
};

// A constant move needs 2 positions; the other move types and the stored
// values that name none need 3.
bool HasEnoughData(std::size_t count, StoredMoveType move);

// Empty when there is not enough data. Whole pixels take their differences
// in wrapping 32-bit arithmetic, decimal positions in extended precision
// rounded to double.
std::optional<MotionFit> FitMotion(const Positions& positions, StoredMoveType move);

}  // namespace kestrum
