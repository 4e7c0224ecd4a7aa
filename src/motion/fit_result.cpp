#include "motion/fit_result.h"

#include <cmath>
#include <limits>
#include <utility>

#include "motion/best_fit.h"
#include "motion/replay.h"
#include "motion/state_code.h"
#include "text/real_format.h"

namespace kestrum {
namespace {

FitTexts Describe(const FitValues& values, char separator) {
  return {FormatReal(values.velocity, separator), FormatReal(values.accel, separator),
          FormatReal(values.friction, separator)};
}

// The classic values are the start, so the best fit is never further off.
FitValues BestValues(const Positions& positions, MoveType move, const FitValues& classic) {
  const BestFitResult best = BestFit(positions.values, move, classic);
  return {best.velocity, best.accel, best.friction};
}

// Every infinite or undefined deviation is equally far off.
float Distance(float deviation) {
  return std::isnan(deviation) ? std::numeric_limits<float>::infinity() : deviation;
}

}  // namespace

std::optional<FitResult> FitAndDescribe(const Positions& positions, StoredMoveType move,
                                        std::string_view axis, char separator,
                                        const FitOptions& options) {
  std::optional<MotionFit> classic = FitMotion(positions, move);
  if (!classic) return std::nullopt;
  FitResult result;
  result.move = move;
  result.method = options.method;
  result.chosen = classic->values;
  if (options.method == FitMethod::kBest) {
    result.chosen = BestValues(positions, move.FittedType(), result.chosen);
  }
  result.deviation = ReplayDeviation(positions.values, result.chosen);
  result.shown = Describe(result.chosen, separator);
  // The code's texts are the shown ones, unless they have another separator.
  const std::optional<FitTexts> with_point =
      separator == '.' ? std::nullopt : std::optional(Describe(result.chosen, '.'));
  const FitTexts& plain = with_point ? *with_point : result.shown;
  result.code = BuildStateCode(axis, plain.velocity, plain.accel, plain.friction, options.trigger);
  result.classic = std::move(*classic);
  return result;
}

// Simplest model first, so that on a tie it stays chosen.
std::optional<FitResult> FitAndDescribeClosestMove(const Positions& positions,
                                                   std::string_view axis, char separator,
                                                   const FitOptions& options) {
  std::optional<FitResult> closest;
  for (const MoveType move : {MoveType::kConstant, MoveType::kAccelerated, MoveType::kFrictioned}) {
    std::optional<FitResult> result = FitAndDescribe(positions, move, axis, separator, options);
    if (result && (!closest || Distance(result->deviation) < Distance(closest->deviation))) {
      closest = std::move(result);
    }
  }
  return closest;
}

std::optional<MoveType> ChooseMoveType(const Positions& positions, const FitOptions& options) {
  const std::optional<FitResult> closest =
      FitAndDescribeClosestMove(positions, "X", '.', options);
  if (!closest) return std::nullopt;
  return closest->move.Type();
}

std::string FitTitle(StoredMoveType move, FitMethod method, float deviation, char separator) {
  std::string title = MoveTypeName(move);
  title.append(" move, ").append(FitMethodName(method)).append(" fit, deviation ");
  return title.append(FormatReal(deviation, separator));
}

}  // namespace kestrum
