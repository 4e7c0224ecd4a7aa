/*
 * Turns data spans into axis ranges that begin and end on round ticks. PositionRange gathers the
 * limits from the recording and the replay, and NiceRange rounds them outward to multiples of the
 * tick NiceTick picks.
 */
#include "ui/plot/plot_axes.h"

#include <algorithm>
#include <cmath>

namespace kestrum {
namespace {

constexpr double kTicksWanted = 8;

// A span of 50 gives a rough tick of 6.25; 1, 2 and 5 fall short, so the tick is 10.
double NiceTick(double span, double smallest_tick) {
  const double rough = std::max(span / kTicksWanted, smallest_tick);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

}  // namespace

AxisRange NiceRange(double low, double high, double smallest_tick) {
  // Equal ends get a span of 2, since the logarithm in NiceTick needs a positive tick.
  if (!(high > low)) {
    low -= 1;
    high += 1;
  }
  const double tick = NiceTick(high - low, smallest_tick);
  return {std::floor(low / tick) * tick, std::ceil(high / tick) * tick, tick};
}

AxisRange PositionRange(std::span<const double> recorded, std::span<const double> replayed) {
  if (recorded.empty()) return NiceRange(0, 1, 0);
  const auto [min_it, max_it] = std::minmax_element(recorded.begin(), recorded.end());
  double low = *min_it;
  double high = *max_it;
  // Recorded positions 0 to 10 let the replay widen the range to -20 and 30 at the furthest; a
  // flat recording counts as a span of 1.
  const double reach = 2 * std::max(high - low, 1.0);
  const double floor = low - reach;
  const double ceiling = high + reach;
  for (const double value : replayed) {
    if (!std::isfinite(value)) continue;
    low = std::min(low, std::max(value, floor));
    high = std::max(high, std::min(value, ceiling));
  }
  return NiceRange(low, high, 0);
}

}  // namespace kestrum
