#include "motion/fit_plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "motion/replay.h"

namespace kestrum {
namespace {

constexpr int kTickTarget = 6;
constexpr double kMarginShare = 0.05;

// A step of 1, 2 or 5 times a power of ten giving about kTickTarget ticks;
// at least 1 on an axis of whole values.
double TickStep(double range, bool whole) {
  const double raw = range / kTickTarget;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power * 10;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= power * factor) {
      step = power * factor;
      break;
    }
  }
  return whole ? std::max(step, 1.0) : step;
}

PlotAxis AxisOver(double low, double high, bool whole) {
  PlotAxis axis{low, high, {}};
  const double step = TickStep(high - low, whole);
  for (double k = std::ceil(low / step); k * step <= high; ++k) axis.ticks.push_back(k * step);
  return axis;
}

// The recorded range with a margin; a motion that never moves gets one of its own.
PlotAxis PositionAxis(const std::vector<double>& recorded) {
  const auto [low, high] = std::minmax_element(recorded.begin(), recorded.end());
  const double margin = *high > *low ? (*high - *low) * kMarginShare : 1;
  return AxisOver(*low - margin, *high + margin, false);
}

}  // namespace

FitPlot LaidOutPlot(std::string title, std::vector<double> recorded, std::vector<float> replay) {
  FitPlot plot{std::move(title), std::move(recorded), std::move(replay), {}, {}};
  if (plot.recorded.empty()) return plot;
  const auto last_step = static_cast<double>(std::max<std::size_t>(plot.recorded.size() - 1, 1));
  plot.steps = AxisOver(0, last_step, true);
  plot.positions = PositionAxis(plot.recorded);
  return plot;
}

FitPlot PlotOfFit(const Positions& positions, const FitResult& result, char separator,
                  std::string_view heading) {
  std::string title;
  if (!heading.empty()) title.append(heading).append(": ");
  title.append(FitTitle(result, separator));
  return LaidOutPlot(std::move(title), positions.values,
                     ReplayPositions(positions.values, result.chosen));
}

}  // namespace kestrum
