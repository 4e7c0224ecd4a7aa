#include "motion/search_target.h"

#include <limits>

namespace kestrum {

SearchTarget MakeSearchTarget(std::span<const double> positions,
                              std::span<const StepInterval> intervals, float sign) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  SearchTarget target;
  target.sign = sign;
  target.start = sign * static_cast<float>(positions[0]);
  const std::size_t steps = positions.size() - 1;
  target.lows.reserve(steps);
  target.highs.reserve(steps);
  target.middles.reserve(steps);
  target.half_widths.reserve(steps);
  for (std::size_t k = 1; k <= steps; ++k) {
    const StepInterval& interval = intervals[k];
    if (!(interval.low <= interval.high)) {
      target.lows.push_back(-kInfinity);
      target.highs.push_back(kInfinity);
      target.middles.push_back(sign * positions[k] - target.start);
      target.half_widths.push_back(kInfinity);
      continue;
    }
    const float low = sign > 0 ? interval.low : -interval.high;
    const float high = sign > 0 ? interval.high : -interval.low;
    target.lows.push_back(low);
    target.highs.push_back(high);
    target.middles.push_back((static_cast<double>(low) + high) / 2 - target.start);
    target.half_widths.push_back((static_cast<double>(high) - low) / 2);
  }
  return target;
}

}  // namespace kestrum
