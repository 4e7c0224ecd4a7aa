/*
 * Replays a fit's values and pairs the resulting positions with the recorded ones under a title;
 * both PlotOfFit overloads do so through one template.
 */
#include "ui/fit_plot.h"

#include <string>
#include <vector>

#include "motion/replay.h"

namespace kestrum {
namespace {

// Step is deduced from both arguments, so the positions and the result must share it.
template <typename Step>
MotionPlot Plot(std::span<const Step> positions, const BasicFitResult<Step>& result,
                char separator) {
  const std::vector<float> replayed = ReplayPositions(positions, result.values);
  return {{positions.begin(), positions.end()},
          {replayed.begin(), replayed.end()},
          FitTitle(result.move, result.method, result.deviation, separator)};
}

}  // namespace

MotionPlot PlotOfFit(std::span<const int32_t> positions, const FitResult& result, char separator) {
  return Plot(positions, result, separator);
}

MotionPlot PlotOfFit(std::span<const double> positions, const DecimalFitResult& result,
                     char separator) {
  return Plot(positions, result, separator);
}

}  // namespace kestrum
