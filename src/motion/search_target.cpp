/*
 * Lays out the recording as parallel per-step arrays for a search, and can reflect them about
 * zero. Entry k - 1 belongs to position k, since the first position serves as the start. Bounds
 * stay absolute, while middles are relative to the start.
 */
#include "motion/search_target.h"

#include <limits>

namespace kestrum {

// Needs at least one position, and an interval for each position after the first.
SearchTarget MakeSearchTarget(std::span<const double> positions,
                              std::span<const StepInterval> intervals) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  SearchTarget target;
  target.start = static_cast<float>(positions[0]);
  const std::size_t steps = positions.size() - 1;
  target.lows.reserve(steps);
  target.highs.reserve(steps);
  target.middles.reserve(steps);
  target.half_widths.reserve(steps);
  for (std::size_t k = 1; k <= steps; ++k) {
    const StepInterval& interval = intervals[k];
    // Written as a negation so that NaN bounds land here too; such a step gets infinite bounds.
    if (!(interval.low <= interval.high)) {
      target.lows.push_back(-kInfinity);
      target.highs.push_back(kInfinity);
      target.middles.push_back(positions[k] - target.start);
      target.half_widths.push_back(kInfinity);
      continue;
    }
    target.lows.push_back(interval.low);
    target.highs.push_back(interval.high);
    target.middles.push_back((static_cast<double>(interval.low) + interval.high) / 2 -
                             target.start);
    target.half_widths.push_back((static_cast<double>(interval.high) - interval.low) / 2);
  }
  return target;
}

void Mirror(SearchTarget& target) {
  target.sign = -target.sign;
  target.start = -target.start;
  // Negation reverses order, so the bounds trade places: [2, 5] becomes [-5, -2].
  target.lows.swap(target.highs);
  for (float& low : target.lows) low = -low;
  for (float& high : target.highs) high = -high;
  for (double& middle : target.middles) middle = -middle;
}

}  // namespace kestrum
