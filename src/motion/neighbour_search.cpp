#include "motion/neighbour_search.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "motion/float_steps.h"
#include "motion/replay.h"

namespace kestrum {
namespace {

constexpr int kMaxRounds = 64;
constexpr int kDenseSteps = 8;
constexpr int kStepSizes = kDenseSteps + 17;

// The deviation, or from `bound` on only some value at least the bound.
double DeviationUpTo(std::span<const double> positions, const FitValues& values, float bound) {
  const float deviation =
      ReplayDeviationUpTo(positions, values.velocity, values.accel, values.friction, bound);
  return std::isnan(deviation) ? std::numeric_limits<double>::infinity() : deviation;
}

// Float steps of each value (slope 0), or float steps of the second with the
// first following at `slope`.
struct Direction {
  int first;
  int second;
  double slope;
};

std::vector<Direction> Directions(std::size_t free_count, std::span<const double> slopes) {
  std::vector<Direction> directions;
  for (int first = -1; first <= 1; ++first) {
    for (int second = -1; second <= 1; ++second) {
      if ((first != 0 || second != 0) && (free_count == 2 || second == 0)) {
        directions.push_back({first, second, 0});
      }
    }
  }
  if (free_count < 2) return directions;
  for (const double slope : slopes) {
    if (!std::isfinite(slope) || slope == 0) continue;
    directions.push_back({0, 1, slope});
    directions.push_back({0, -1, slope});
  }
  return directions;
}

FitValues Moved(const FitValues& fit, std::span<const FitValue> free, const Direction& direction,
                int64_t steps) {
  FitValues moved = fit;
  if (direction.first != 0) moved.*free[0] = StepFloat(fit.*free[0], direction.first * steps);
  if (direction.second != 0) moved.*free[1] = StepFloat(fit.*free[1], direction.second * steps);
  if (direction.slope != 0) {
    const double change = static_cast<double>(moved.*free[1]) - fit.*free[1];
    moved.*free[0] = static_cast<float>(fit.*free[0] - direction.slope * change);
  }
  return moved;
}

// Every count up to kDenseSteps, then doubling counts up to 2^20: the replay's
// rounding makes the deviation ragged at the scale of a few steps.
int64_t StepCount(int size) {
  return size < kDenseSteps ? size + 1 : int64_t{kDenseSteps} << (size - kDenseSteps + 1);
}

}  // namespace

void SearchNeighbours(std::span<const double> positions, std::span<const FitValue> free,
                      std::span<const double> slopes, ClosestFit& fit) {
  const std::vector<Direction> directions = Directions(free.size(), slopes);
  for (int round = 0; round < kMaxRounds; ++round) {
    bool moved = false;
    for (const Direction& direction : directions) {
      for (int size = 0; size < kStepSizes; ++size) {
        ClosestFit candidate{Moved(fit.values, free, direction, StepCount(size)), 0};
        candidate.deviation =
            DeviationUpTo(positions, candidate.values, static_cast<float>(fit.deviation));
        if (candidate.deviation < fit.deviation) {
          fit = candidate;
          moved = true;
          --size;  // the same step again
        }
      }
    }
    if (!moved) break;
  }
}

double FitDeviation(std::span<const double> positions, const FitValues& values) {
  return DeviationUpTo(positions, values, std::numeric_limits<float>::infinity());
}

}  // namespace kestrum
