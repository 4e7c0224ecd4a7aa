#include "cli/fit_report.h"

#include <utility>

namespace kestrum::cli {
namespace {

template <typename Step>
std::optional<BasicFitReport<Step>> Fit(std::vector<Step> positions, MoveChoice choice,
                                        std::string_view axis, const FitOptions& options) {
  std::optional<BasicFitResult<Step>> result =
      choice.pick_best ? FitAndDescribeClosestMove(positions, axis, '.', options)
                       : FitAndDescribe(positions, choice.move, axis, '.', options);
  if (!result) return std::nullopt;
  return BasicFitReport<Step>{std::move(positions), std::move(*result)};
}

}  // namespace

std::optional<FitReport> FitPositions(std::vector<int32_t> positions, MoveChoice choice,
                                      std::string_view axis, const FitOptions& options) {
  return Fit(std::move(positions), choice, axis, options);
}

std::optional<DecimalFitReport> FitPositions(std::vector<double> positions, MoveChoice choice,
                                             std::string_view axis, const FitOptions& options) {
  return Fit(std::move(positions), choice, axis, options);
}

}  // namespace kestrum::cli
