#include "cli/fit_report.h"

#include <utility>

namespace kestrum::cli {

std::optional<FitReport> FitPositions(Positions positions, MoveChoice choice,
                                      std::string_view axis, const FitOptions& options) {
  std::optional<FitResult> result =
      choice.pick_best ? FitAndDescribeClosestMove(positions, axis, '.', options)
                       : FitAndDescribe(positions, choice.move, axis, '.', options);
  if (!result) return std::nullopt;
  return FitReport{std::move(positions), std::move(*result)};
}

}  // namespace kestrum::cli
