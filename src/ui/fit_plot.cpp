#include "ui/fit_plot.h"

#include <string>
#include <vector>

#include "motion/real_format.h"
#include "motion/replay.h"

namespace kestrum {
namespace {

template <typename Step>
MotionPlot Plot(std::span<const Step> positions, const BasicFitResult<Step>& result,
                char separator) {
  const std::vector<float> replayed = ReplayPositions(positions, result.values);
  std::string caption = MoveTypeName(result.move) + " move, " +
                        std::string(FitMethodName(result.method)) + " fit, deviation " +
                        FormatReal(result.deviation, separator);
  return {{positions.begin(), positions.end()},
          {replayed.begin(), replayed.end()},
          std::move(caption)};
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
