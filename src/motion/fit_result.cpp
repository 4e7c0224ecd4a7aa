/*
 * Fits a move to recorded positions and turns the chosen values into display texts and
 * state-controller text, for one given move type or for the best of three. The classic fit comes
 * first, and without it there is no result. Its values are then either measured as they are or
 * handed to the best-fit search as its start, against the same step intervals. The pick among move
 * types runs that whole path per type and compares the finished results, by steps missed or by
 * deviation.
 */
#include "motion/fit_result.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "motion/best_fit.h"
#include "motion/move_choice.h"
#include "motion/replay.h"
#include "motion/state_code.h"
#include "motion/step_intervals.h"
#include "text/real_format.h"

namespace kestrum {
namespace {

// The order decides ties and is also the index into the fits of FitAndDescribeClosestMove, so the
// two have to stay in step.
constexpr std::array<MoveType, 3> kSimplestFirst = {MoveType::kConstant, MoveType::kAccelerated,
                                                    MoveType::kFrictioned};

FitTexts Describe(const FitValues& values, char separator) {
  return {FormatReal(values.velocity, separator), FormatReal(values.accel, separator),
          FormatReal(values.friction, separator)};
}

// The classic values are the start, so the best fit never reproduces fewer
// steps.
BestFitResult ChosenValues(const Positions& positions, std::span<const StepInterval> intervals,
                           MoveType move, const FitValues& classic, FitMethod method) {
  if (method == FitMethod::kBest) return BestFit(positions.values, intervals, move, classic);
  return MeasureFit(positions.values, intervals, classic);
}

// Every infinite or undefined deviation is equally far off.
float Distance(float deviation) {
  // NaN compares false with everything, so a NaN held as the closest would never give way; as
  // infinity it loses to a later deviation of, say, 0.5.
  return std::isnan(deviation) ? std::numeric_limits<float>::infinity() : deviation;
}

}  // namespace

std::optional<FitResult> FitAndDescribe(const Positions& positions, StoredMoveType move,
                                        std::string_view axis, char separator,
                                        const FitOptions& options) {
  std::optional<MotionFit> classic = FitMotion(positions, move);
  if (!classic) return std::nullopt;
  const std::vector<StepInterval> intervals =
      StepIntervals(positions.values, positions.places, options.recorded);
  const BestFitResult chosen =
      ChosenValues(positions, intervals, move.FittedType(), classic->values, options.method);
  FitResult result;
  result.move = move;
  result.method = options.method;
  result.recorded = options.recorded;
  result.chosen = chosen.values;
  result.steps = chosen.steps;
  result.steps_reproduced = chosen.steps_reproduced;
  result.deviation = static_cast<float>(chosen.deviation);
  result.shown = Describe(result.chosen, separator);
  // The code's texts are the shown ones, unless they have another separator.
  const std::optional<FitTexts> with_point =
      separator == '.' ? std::nullopt : std::optional(Describe(result.chosen, '.'));
  // Binds to the second set of texts or to those already in the result, so with '.' nothing is
  // formatted twice.
  const FitTexts& plain = with_point ? *with_point : result.shown;
  result.code = BuildStateCode(axis, plain.velocity, plain.accel, plain.friction, options.trigger);
  result.classic = std::move(*classic);
  return result;
}

std::optional<FitResult> FitAndDescribeClosestMove(const Positions& positions,
                                                   std::string_view axis, char separator,
                                                   const FitOptions& options) {
  std::array<std::optional<FitResult>, 3> fits;
  for (std::size_t i = 0; i < kSimplestFirst.size(); ++i) {
    fits[i] = FitAndDescribe(positions, kSimplestFirst[i], axis, separator, options);
  }
  std::optional<MoveType> chosen;
  if (options.method == FitMethod::kBest) {
    const auto outside = [](const std::optional<FitResult>& fit) -> std::optional<std::size_t> {
      // A move without enough data stays empty; a count of 0 steps outside would pass for a
      // perfect fit.
      if (!fit) return std::nullopt;
      return fit->steps - fit->steps_reproduced;
    };
    chosen = ChooseReproducingMove(outside(fits[0]), outside(fits[1]), outside(fits[2]));
  } else {
    const std::optional<FitResult>* closest = nullptr;
    for (const std::optional<FitResult>& fit : fits) {
      // Strictly less keeps the simpler move on a tie: deviations 0.5, 0.25, 0.25 pick the
      // accelerated one.
      if (fit && (!closest || Distance(fit->deviation) < Distance((*closest)->deviation))) {
        closest = &fit;
      }
    }
    if (closest) chosen = (*closest)->move.FittedType();
  }
  if (!chosen) return std::nullopt;
  return std::move(fits[static_cast<std::size_t>(
      std::find(kSimplestFirst.begin(), kSimplestFirst.end(), *chosen) - kSimplestFirst.begin())]);
}

std::optional<MoveType> ChooseMoveType(const Positions& positions, const FitOptions& options) {
  // The axis and separator reach only the texts, which are dropped here; the choice rests on step
  // counts or deviations.
  const std::optional<FitResult> closest = FitAndDescribeClosestMove(positions, "X", '.', options);
  if (!closest) return std::nullopt;
  return closest->move.Type();
}

}  // namespace kestrum
