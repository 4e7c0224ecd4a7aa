#include "motion/fit_plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "motion/motion_fit.h"
#include "motion/replay.h"
#include "motion/reproduced_steps.h"
#include "numeric/whole_power.h"
#include "text/powers_of_ten.h"
#include "text/real_format.h"

namespace kestrum {
namespace {

constexpr int kTickTarget = 6;
// The residual panel is a third as high: fewer ticks keep its labels apart.
constexpr int kResidualTickTarget = 3;
constexpr double kMarginShare = 0.05;
// A perfect fit still gets a residual axis of a pixel's width.
constexpr double kLeastResidualExtent = 0.5;
// From a million pixels on, three significant digits.
constexpr int kSignificantMagnitude = 6;

// The power of ten at or below a positive magnitude, as the double nearest
// it. Our own power and the real format's exact exponent, not pow and log10:
// no tick or title may depend on the platform's C library.
double PowerOfTenBelow(double magnitude) {
  const int exponent = real_format_detail::DecimalExponent(magnitude) - 1;
  return exponent >= 0 ? WholePower(10.0, exponent) : 1 / WholePower(10.0, -exponent);
}

// A step of 1, 2 or 5 times a power of ten giving about `target` ticks; at
// least 1 on an axis of whole values.
double TickStep(double range, bool whole, int target) {
  const double raw = range / target;
  const double power = PowerOfTenBelow(raw);
  double step = power * 10;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= power * factor) {
      step = power * factor;
      break;
    }
  }
  return whole ? std::max(step, 1.0) : step;
}

PlotAxis AxisOver(double low, double high, bool whole, char separator, int target = kTickTarget) {
  PlotAxis axis{low, high, {}, {}};
  const double step = TickStep(high - low, whole, target);
  for (double k = std::ceil(low / step); k * step <= high; ++k) {
    axis.ticks.push_back(k * step);
    axis.labels.push_back(FormatReal(k * step, separator));
  }
  return axis;
}

// The recorded range with a margin; a motion that never moves gets one of its own.
PlotAxis PositionAxis(const std::vector<double>& recorded, char separator) {
  const auto [low, high] = std::minmax_element(recorded.begin(), recorded.end());
  const double margin = *high > *low ? (*high - *low) * kMarginShare : 1;
  return AxisOver(*low - margin, *high + margin, false, separator);
}

// A runaway replay would squeeze every other residual into the zero line:
// the axis reaches no further than the recording spans.
PlotAxis ResidualAxis(const FitPlot& plot, char separator) {
  double extent = kLeastResidualExtent;
  for (std::size_t k = 0; k < plot.recorded.size() && k < plot.replay.size(); ++k) {
    const double residual = static_cast<double>(plot.replay[k]) - plot.recorded[k];
    if (std::isfinite(residual)) extent = std::max(extent, std::fabs(residual));
  }
  const double span = plot.positions.high - plot.positions.low;
  extent = std::min(extent, std::max(span, kLeastResidualExtent));
  const double margin = extent * 2 * kMarginShare;
  return AxisOver(-extent - margin, extent + margin, false, separator, kResidualTickTarget);
}

std::string Titled(std::string_view heading, std::string_view title) {
  std::string titled;
  if (!heading.empty()) titled.append(heading).append(": ");
  return titled.append(title);
}

}  // namespace

FitPlot LaidOutPlot(std::string title, std::vector<double> recorded, std::vector<float> replay,
                    char separator, std::span<const int> places, Recording recording) {
  FitPlot plot{std::move(title), std::move(recorded), std::move(replay), {}, {}, {}, {}};
  if (plot.recorded.empty()) return plot;
  const auto last_step = static_cast<double>(std::max<std::size_t>(plot.recorded.size() - 1, 1));
  plot.steps = AxisOver(0, last_step, true, separator);
  plot.positions = PositionAxis(plot.recorded, separator);
  if (plot.replay.empty()) return plot;
  plot.reproduced = ReproducedSteps(plot.recorded, places, recording, plot.replay);
  plot.residuals = ResidualAxis(plot, separator);
  return plot;
}

FitPlot PlotOfFit(const Positions& positions, const FitResult& result, char separator,
                  std::string_view heading, DeviationText deviation) {
  const bool in_pixels = deviation == DeviationText::kPixels;
  std::string title = MoveTypeName(result.move);
  title.append(" move, ").append(FitMethodName(result.method)).append(" fit, deviation ");
  title.append(in_pixels ? PixelDeviation(result.deviation, separator)
                         : FormatReal(result.deviation, separator));
  if (in_pixels || result.method == FitMethod::kBest) {
    title.append(", reproduces ").append(std::to_string(result.steps_reproduced));
    title.append(" of ").append(std::to_string(result.steps)).append(" steps");
  }
  return LaidOutPlot(Titled(heading, title), positions.values,
                     ReplayPositions(positions.values, result.chosen), separator, positions.places,
                     result.recorded);
}

FitPlot PlotOfTooFewPositions(const Positions& positions, StoredMoveType move, char separator,
                              std::string_view heading) {
  std::size_t needed = 0;
  while (!HasEnoughData(needed, move)) ++needed;
  const std::string title = MoveTypeName(move) + " move needs " + std::to_string(needed) +
                            " positions, has " + std::to_string(positions.values.size());
  return LaidOutPlot(Titled(heading, title), positions.values, {}, separator, positions.places);
}

// Rounded to a power of ten: to hundredths below 10 px, to whole pixels from
// 100 px, to three significant digits from a million.
std::string PixelDeviation(float deviation, char separator) {
  if (!std::isfinite(deviation)) return FormatReal(deviation, separator);
  const double value = deviation;
  const int magnitude = value > 0 ? real_format_detail::DecimalExponent(value) - 1 : 0;
  const int decimals =
      magnitude >= kSignificantMagnitude ? 2 - magnitude : std::clamp(2 - magnitude, 0, 2);
  // A scale below 1 divides by its inverse, a whole power of ten held exactly.
  const double power = WholePower(10.0, std::abs(decimals));
  const double rounded =
      decimals >= 0 ? std::round(value * power) / power : std::round(value / power) * power;
  if (rounded == 0 && value > 0) {
    return "under " + FormatReal(1 / power, separator) + " px";
  }
  return FormatReal(rounded, separator) + " px";
}

}  // namespace kestrum
