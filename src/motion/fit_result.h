// Positions and a move type to the fit, the texts it is shown with and the
// state-controller text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "motion/fit_options.h"
#include "motion/fit_values.h"
#include "motion/motion_fit.h"
#include "motion/move_type.h"

namespace kestrum {

// The three results in the general real format.
struct FitTexts {
  std::string velocity;
  std::string accel;
  std::string friction;
};

template <typename Step>
struct BasicFitResult {
  BasicMotionFit<Step> fit;   // the classic fit: its step series and its values
  FitTexts shown;             // of `values`, with the caller's decimal separator
  std::string code;           // of `values`, always with ".", the only separator the engine reads
  MoveType move = kConstant;  // the move type fitted
  FitMethod method = FitMethod::kClassic;
  FitValues values;     // the method's; the classic fit's own under kClassic
  float deviation = 0;  // largest |replay - recorded|; +infinity when the replay fails
};

using FitResult = BasicFitResult<int32_t>;
using DecimalFitResult = BasicFitResult<double>;

// Empty when there is not enough data for the move type. Whole and decimal
// positions each have their own call; options.decimal_positions tells the
// caller which reader to use and is not read here.
std::optional<FitResult> FitAndDescribe(std::span<const int32_t> positions, MoveType move,
                                        std::string_view axis, char separator,
                                        const FitOptions& options = {});
std::optional<DecimalFitResult> FitAndDescribe(std::span<const double> positions, MoveType move,
                                               std::string_view axis, char separator,
                                               const FitOptions& options = {});

// The fit of the move type whose deviation is smallest with the options'
// method; on a tie the simpler move: constant, then accelerated, then
// frictioned. Empty when none of them has enough data.
std::optional<FitResult> FitAndDescribeClosestMove(std::span<const int32_t> positions,
                                                   std::string_view axis, char separator,
                                                   const FitOptions& options = {});
std::optional<DecimalFitResult> FitAndDescribeClosestMove(std::span<const double> positions,
                                                          std::string_view axis, char separator,
                                                          const FitOptions& options = {});

// The move type FitAndDescribeClosestMove picks.
std::optional<MoveType> ChooseMoveType(std::span<const int32_t> positions,
                                       const FitOptions& options = {});
std::optional<MoveType> ChooseMoveType(std::span<const double> positions,
                                       const FitOptions& options = {});

}  // namespace kestrum
