#include "motion/fit_result.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "motion/best_fit.h"
#include "text/real_format.h"
#include "motion/replay.h"
#include "motion/state_code.h"

namespace kestrum {
namespace {

FitTexts Describe(const FitValues& values, char separator) {
  return {FormatReal(values.velocity, separator), FormatReal(values.accel, separator),
          FormatReal(values.friction, separator)};
}

std::vector<double> AsReals(std::span<const int32_t> positions) {
  return {positions.begin(), positions.end()};
}

std::span<const double> AsReals(std::span<const double> positions) { return positions; }

// The classic values are the start, so the best fit is never further off.
FitValues BestValues(std::span<const double> positions, MoveType move, const FitValues& classic) {
  const BestFitResult best = BestFit(positions, move, classic);
  return {best.velocity, best.accel, best.friction};
}

template <typename Step>
std::optional<BasicFitResult<Step>> Fit(std::span<const Step> positions, MoveType move,
                                        std::string_view axis, char separator,
                                        const FitOptions& options) {
  std::optional<BasicMotionFit<Step>> fit = FitMotion(positions, move);
  if (!fit) return std::nullopt;
  BasicFitResult<Step> result;
  result.move = move;
  result.method = options.method;
  result.values = {fit->velocity, fit->accel, fit->friction};
  if (options.method == FitMethod::kBest) {
    const auto reals = AsReals(positions);
    result.values = BestValues(reals, move, result.values);
  }
  const FitValues& values = result.values;
  result.deviation = ReplayDeviation(positions, values.velocity, values.accel, values.friction);
  result.shown = Describe(values, separator);
  // The code's texts are the shown ones, unless they have another separator.
  const std::optional<FitTexts> with_point =
      separator == '.' ? std::nullopt : std::optional(Describe(values, '.'));
  const FitTexts& plain = with_point ? *with_point : result.shown;
  result.code = BuildStateCode(axis, plain.velocity, plain.accel, plain.friction, options.trigger);
  result.fit = std::move(*fit);
  return result;
}

// Every infinite or undefined deviation is equally far off.
float Distance(float deviation) {
  return std::isnan(deviation) ? std::numeric_limits<float>::infinity() : deviation;
}

// Simplest model first, so that on a tie it stays chosen.
template <typename Step>
std::optional<BasicFitResult<Step>> FitClosest(std::span<const Step> positions,
                                               std::string_view axis, char separator,
                                               const FitOptions& options) {
  std::optional<BasicFitResult<Step>> closest;
  for (const MoveType move : {kConstant, kAccelerated, kFrictioned}) {
    std::optional<BasicFitResult<Step>> result = Fit(positions, move, axis, separator, options);
    if (result && (!closest || Distance(result->deviation) < Distance(closest->deviation))) {
      closest = std::move(result);
    }
  }
  return closest;
}

template <typename Step>
std::optional<MoveType> Choose(std::span<const Step> positions, const FitOptions& options) {
  const std::optional<BasicFitResult<Step>> closest = FitClosest(positions, "X", '.', options);
  if (!closest) return std::nullopt;
  return closest->move;
}

}  // namespace

std::optional<FitResult> FitAndDescribe(std::span<const int32_t> positions, MoveType move,
                                        std::string_view axis, char separator,
                                        const FitOptions& options) {
  return Fit(positions, move, axis, separator, options);
}

std::optional<DecimalFitResult> FitAndDescribe(std::span<const double> positions, MoveType move,
                                               std::string_view axis, char separator,
                                               const FitOptions& options) {
  return Fit(positions, move, axis, separator, options);
}

std::optional<FitResult> FitAndDescribeClosestMove(std::span<const int32_t> positions,
                                                   std::string_view axis, char separator,
                                                   const FitOptions& options) {
  return FitClosest(positions, axis, separator, options);
}

std::optional<DecimalFitResult> FitAndDescribeClosestMove(std::span<const double> positions,
                                                          std::string_view axis, char separator,
                                                          const FitOptions& options) {
  return FitClosest(positions, axis, separator, options);
}

std::optional<MoveType> ChooseMoveType(std::span<const int32_t> positions,
                                       const FitOptions& options) {
  return Choose(positions, options);
}

std::optional<MoveType> ChooseMoveType(std::span<const double> positions,
                                       const FitOptions& options) {
  return Choose(positions, options);
}

std::string FitTitle(MoveType move, FitMethod method, float deviation, char separator) {
  std::string title = MoveTypeName(move);
  title.append(" move, ").append(FitMethodName(method)).append(" fit, deviation ");
  return title.append(FormatReal(deviation, separator));
}

}  // namespace kestrum
