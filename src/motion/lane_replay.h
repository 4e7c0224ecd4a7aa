// Replays several sets of controller values side by side: the lanes of a
// vector register cost about what one replay costs, so a search probes many
// values at once.
#pragma once

#include <array>
#include <span>

namespace kestrum {

inline constexpr int kLanes = 8;

// The steps a replay must land in: from `start`, the floats lows[k]..highs[k]
// after tick k + 1. An unbounded step has -/+infinity.
struct ReplayTarget {
  float start = 0;
  std::span<const float> lows;
  std::span<const float> highs;
};

struct LaneValues {
  std::array<float, kLanes> velocity{};
  std::array<float, kLanes> accel{};
  std::array<float, kLanes> friction{};
};

// Per lane, the largest low - position (`below`) and position - high
// (`above`) over the steps: > 0 exactly when some step lands below (above) its
// interval, -infinity with no steps. Both +infinity once a position is NaN.
struct LaneMisses {
  std::array<float, kLanes> below{};
  std::array<float, kLanes> above{};
};

LaneMisses ReplayLanes(const ReplayTarget& target, const LaneValues& values);

}  // namespace kestrum
