/*
 * Replays the fitted values and scores each step that lands outside its interval by its distance
 * from it, raised by how sharply the written positions bend there. The highest scores are sorted
 * to the front, and those at least half the top one are returned, worst first rather than in step
 * order.
 */
#include "motion/wrong_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "motion/replay.h"

namespace kestrum {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kFewWrongSteps = 4;
// For 1000 positions the limit is 1000 / 50 = 20 steps; up to 200 positions it stays at 4.
constexpr std::size_t kWrongShare = 50;

// How far a written position leaves the line through its neighbours, in its
// interval's widths: a smooth motion's second differences are a few widths at
// most, one written wrongly stands out from both its neighbours.
double Kink(std::span<const double> positions, std::span<const StepInterval> intervals,
            std::size_t k) {
  const std::size_t last = positions.size() - 1;
  // The last step has no neighbour after it and borrows the bend of the one before. This needs at
  // least three positions, which the caller's loop condition ensures.
  const std::size_t middle = std::clamp<std::size_t>(k, 1, last - 1);
  const double second = positions[middle + 1] - 2 * positions[middle] + positions[middle - 1];
  const double width = static_cast<double>(intervals[k].high) - intervals[k].low;
  // An interval of a single float has width 0; the floor avoids dividing by it.
  return std::fabs(second) / std::max(width, 1e-30);
}

}  // namespace

std::vector<std::size_t> WrongLookingSteps(std::span<const double> positions,
                                           std::span<const StepInterval> intervals,
                                           const FitValues& values) {
  const std::vector<float> replay = ReplayPositions(positions, values);
  std::vector<std::pair<double, std::size_t>> outside;
  for (std::size_t k = 1; k < replay.size() && replay.size() > 2; ++k) {
    const StepInterval& interval = intervals[k];
    if (!(interval.low <= interval.high) || interval.Contains(replay[k])) continue;
    const double excess = std::max(interval.low - replay[k], replay[k] - interval.high);
    // A NaN replay counts as the worst look, which also keeps NaN out of the sort. Otherwise an
    // excess of 2 with a kink of 3 gives 2 * (1 + 3) = 8.
    const double look =
        std::isnan(excess) ? kInfinity : excess * (1 + Kink(positions, intervals, k));
    // Negated, so that ascending order puts the worst first and, among equals, the earlier step.
    outside.emplace_back(-look, k);
  }
  const std::size_t few =
      std::min(outside.size(), std::max<std::size_t>(kFewWrongSteps, replay.size() / kWrongShare));
  std::partial_sort(outside.begin(), outside.begin() + few, outside.end());
  std::vector<std::size_t> wrong;
  // With the signs turned, looks of 10, 6 and 4 are -10, -6 and -4, and those up to -5 stay: the
  // first two. When nothing is outside, few is 0 and outside[0] is not read.
  for (std::size_t i = 0; i < few && outside[i].first <= outside[0].first / 2; ++i) {
    wrong.push_back(outside[i].second);
  }
  return wrong;
}

}  // namespace kestrum
