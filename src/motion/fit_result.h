// Positions and a move type to the fit, the texts it is shown with and the
// state-controller text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "motion/fit_options.h"
#include "motion/fit_values.h"
#include "motion/motion_fit.h"
#include "motion/move_type.h"
#include "scan/positions.h"

namespace kestrum {

// The three results in the general real format.
struct FitTexts {
  std::string velocity;
  std::string accel;
  std::string friction;
};

struct FitResult {
  MotionFit classic;  // the classic fit: the step series and the classic values
  FitValues chosen;   // the method's values; the classic ones under kClassic
  FitTexts shown;     // of `chosen`, with the caller's decimal separator
  std::string code;   // of `chosen`, always with ".", the only separator the engine reads
  StoredMoveType move = MoveType::kConstant;  // the move type fitted
  FitMethod method = FitMethod::kClassic;
  Recording recorded = Recording::kRounded;  // how the positions were written down
  float deviation = 0;  // largest |replay - recorded| of `chosen`; +infinity when the replay fails
  std::size_t steps = 0;  // the positions after the first
  // Of those, the ones the replay of `chosen`, written down as recorded, gives
  // as they were written.
  std::size_t steps_reproduced = 0;
};

// Empty when there is not enough data for the move type.
std::optional<FitResult> FitAndDescribe(const Positions& positions, StoredMoveType move,
                                        std::string_view axis, char separator,
                                        const FitOptions& options = {});

// The fit of the move type the options' method points to. Best: the simplest
// move (constant, then accelerated, then frictioned) that reproduces every
// step, else the one with the fewest steps outside. Classic: the one whose
// deviation is smallest. Ties go to the simpler move. Empty when none of them
// has enough data.
std::optional<FitResult> FitAndDescribeClosestMove(const Positions& positions,
                                                   std::string_view axis, char separator,
                                                   const FitOptions& options = {});

// The move type FitAndDescribeClosestMove picks.
std::optional<MoveType> ChooseMoveType(const Positions& positions, const FitOptions& options = {});

}  // namespace kestrum
