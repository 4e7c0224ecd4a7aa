/*
 * Runs the fit for a named move or for the closest one, and bundles the result with its positions.
 * GivesReport answers from the count alone.
 */
#include "cli/fit_report.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "motion/motion_fit.h"

namespace kestrum::cli {

std::optional<FitReport> FitPositions(Positions positions, MoveChoice choice, std::string_view axis,
                                      const FitOptions& options) {
  std::optional<FitResult> result =
      choice.pick_best ? FitAndDescribeClosestMove(positions, axis, '.', options)
                       : FitAndDescribe(positions, choice.move, axis, '.', options);
  if (!result) return std::nullopt;
  // The positions are moved only now, after the fit has read them.
  return FitReport{std::move(positions), std::move(*result)};
}

bool GivesReport(std::size_t count, MoveChoice choice) {
  if (!choice.pick_best) return HasEnoughData(count, choice.move);
  constexpr MoveType kMoves[] = {MoveType::kConstant, MoveType::kAccelerated,
                                 MoveType::kFrictioned};
  // Under pick_best one move type with enough data suffices.
  return std::any_of(std::begin(kMoves), std::end(kMoves),
                     [count](MoveType move) { return HasEnoughData(count, move); });
}

}  // namespace kestrum::cli
