// Axis ranges and tick spacing a reader takes in at a glance.
#pragma once

#include <span>

namespace kestrum {

struct AxisRange {
  double low = 0;
  double high = 1;
  double tick = 1;  // ticks at the multiples of it
};

// About eight ticks 1, 2 or 5 times a power of ten apart, at least
// `smallest_tick` apart, ends on ticks.
AxisRange NiceRange(double low, double high, double smallest_tick);

// The positions' range, widened by the replay up to twice the recorded span
// on either side: a replay that runs away leaves the plot rather than
// flattening the recording. Non-finite replay values are left out.
AxisRange PositionRange(std::span<const double> recorded, std::span<const double> replayed);

}  // namespace kestrum
