// The recorded positions are linear in the velocity and the acceleration,
// p[k] - p[0] = k*V + k(k+1)/2*A, and for a fixed friction linear in the
// velocity, p[k] - p[0] = V * (F + F^2 + ... + F^k). So the constant and the
// accelerated moves take an exact Chebyshev (minimax) fit in double; the
// frictioned move scans the friction, refines the best bracket by golden
// section, and fits V by minimax for every friction tried. Rounding to float
// and the replay's own rounding move the optimum by a few units in the last
// place, so a local search over neighbouring floats (growing steps) finishes
// against the real single-precision replay.
#include "motion/best_fit.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "motion/float_steps.h"
#include "motion/minimax_fit.h"
#include "motion/replay.h"

namespace kestrum {
namespace {

using Parameter = float BestFitResult::*;

constexpr double kLowestFriction = -1;
constexpr double kHighestFriction = 1.25;
constexpr int kFrictionGrid = 64;
constexpr int kGoldenSteps = 48;
constexpr int kMaxSearchRounds = 64;
constexpr int kDenseSteps = 8;
constexpr int kStepSizes = kDenseSteps + 17;

// The replay deviation, NaN counting as infinitely far; from `bound` on only
// known to be at least the bound.
double Distance(std::span<const double> positions, const BestFitResult& fit,
                float bound = std::numeric_limits<float>::infinity()) {
  const float deviation =
      ReplayDeviationUpTo(positions, fit.velocity, fit.accel, fit.friction, bound);
  return std::isnan(deviation) ? std::numeric_limits<double>::infinity() : deviation;
}

// Offsets from the first position, each position taken as the float the replay
// compares with; empty when one is beyond the float range.
std::vector<double> Offsets(std::span<const double> positions) {
  std::vector<double> offsets;
  offsets.reserve(positions.size() - 1);
  const double origin = static_cast<float>(positions[0]);
  for (std::size_t k = 1; k < positions.size(); ++k) {
    const double offset = static_cast<double>(static_cast<float>(positions[k])) - origin;
    if (!std::isfinite(offset)) return {};
    offsets.push_back(offset);
  }
  return offsets;
}

// k and k(k+1)/2 for k = 1..count.
std::array<std::vector<double>, 2> StepBasis(std::size_t count) {
  std::array<std::vector<double>, 2> basis;
  for (std::size_t k = 1; k <= count; ++k) {
    basis[0].push_back(static_cast<double>(k));
    basis[1].push_back(static_cast<double>(k) * static_cast<double>(k + 1) / 2);
  }
  return basis;
}

class FrictionSearch {
 public:
  explicit FrictionSearch(std::span<const double> offsets) : offsets_(offsets), sums_(offsets.size()) {}

  // The minimax velocity for `friction` and how far it is off; NaN counts as infinitely.
  MinimaxFit At(double friction) {
    double power = 1;
    double sum = 0;
    for (double& s : sums_) {
      power *= friction;
      sum += power;
      s = sum;
    }
    if (!std::isfinite(sum)) return {{}, std::numeric_limits<double>::infinity()};
    MinimaxFit fit = FitMinimax(offsets_, sums_);
    if (std::isnan(fit.level)) fit.level = std::numeric_limits<double>::infinity();
    return fit;
  }

  // The friction with the smallest minimax level, the start's first on a tie.
  double Best(float start) {
    double best = 1;
    double best_level = At(1).level;
    Consider(start, best, best_level);
    const double spacing = (kHighestFriction - kLowestFriction) / (kFrictionGrid - 1);
    for (int i = 0; i < kFrictionGrid; ++i) Consider(kLowestFriction + i * spacing, best, best_level);
    return Refine(best - spacing, best + spacing, best, best_level);
  }

 private:
  void Consider(double friction, double& best, double& best_level) {
    if (!std::isfinite(friction)) return;
    const double level = At(friction).level;
    if (level < best_level) {
      best = friction;
      best_level = level;
    }
  }

  // Golden-section search in [low, high], keeping the best friction seen.
  double Refine(double low, double high, double best, double best_level) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double level_a = At(a).level;
    double level_b = At(b).level;
    for (int i = 0; i < kGoldenSteps; ++i) {
      if (level_a < best_level) best = a, best_level = level_a;
      if (level_b < best_level) best = b, best_level = level_b;
      if (level_a <= level_b) {
        high = b, b = a, level_b = level_a;
        a = high - ratio * (high - low);
        level_a = At(a).level;
      } else {
        low = a, a = b, level_a = level_b;
        b = low + ratio * (high - low);
        level_b = At(b).level;
      }
    }
    return best;
  }

  std::span<const double> offsets_;
  std::vector<double> sums_;
};

// The minimax values in double for the move, rounded to float.
BestFitResult MinimaxValues(std::span<const double> offsets, TMoveType move, const FitStart& start) {
  if (move == mtFrictioned) {
    FrictionSearch search(offsets);
    const double friction = search.Best(start.friction);
    return {static_cast<float>(search.At(friction).coefficients[0]), 0,
            static_cast<float>(friction), 0};
  }
  const std::array<std::vector<double>, 2> basis = StepBasis(offsets.size());
  if (move == mtAccelerated) {
    const MinimaxFit fit = FitMinimax(offsets, basis[0], basis[1]);
    return {static_cast<float>(fit.coefficients[0]), static_cast<float>(fit.coefficients[1]), 1, 0};
  }
  return {static_cast<float>(FitMinimax(offsets, basis[0]).coefficients[0]), 0, 1, 0};
}

// A way to move the two free values: by whole float steps of each (slope 0),
// or by float steps of the second with the first following at `slope`, which
// keeps the position of one step in place and so walks along the valley of
// the minimax error.
struct Direction {
  int first;
  int second;
  double slope;
};

std::vector<Direction> Directions(std::span<const Parameter> free, std::span<const double> slopes) {
  std::vector<Direction> directions;
  for (int first = -1; first <= 1; ++first) {
    for (int second = -1; second <= 1; ++second) {
      if ((first != 0 || second != 0) && (free.size() == 2 || second == 0)) {
        directions.push_back({first, second, 0});
      }
    }
  }
  for (const double slope : slopes) {
    if (!std::isfinite(slope) || slope == 0) continue;
    directions.push_back({0, 1, slope});
    directions.push_back({0, -1, slope});
  }
  return directions;
}

BestFitResult Moved(const BestFitResult& fit, std::span<const Parameter> free,
                    const Direction& direction, int64_t steps) {
  BestFitResult moved = fit;
  moved.*free[0] = StepFloat(fit.*free[0], direction.first * steps);
  if (free.size() == 2) {
    moved.*free[1] = StepFloat(fit.*free[1], direction.second * steps);
    if (direction.slope != 0) {
      const double change = static_cast<double>(moved.*free[1]) - fit.*free[1];
      moved.*free[0] = static_cast<float>(fit.*free[0] - direction.slope * change);
    }
  }
  return moved;
}

// Every count of float steps up to kDenseSteps, then doubling counts up to 2^20:
// the replay's rounding makes the error ragged at the scale of a few steps.
int64_t StepCount(int size) {
  return size < kDenseSteps ? size + 1 : int64_t{kDenseSteps} << (size - kDenseSteps + 1);
}

// Moves the free values by growing numbers of float steps in every direction,
// as long as the replay comes closer.
void SearchNeighbours(std::span<const double> positions, std::span<const Parameter> free,
                      std::span<const double> slopes, BestFitResult& fit) {
  const std::vector<Direction> directions = Directions(free, slopes);
  for (int round = 0; round < kMaxSearchRounds; ++round) {
    bool moved = false;
    for (const Direction& direction : directions) {
      for (int size = 0; size < kStepSizes; ++size) {
        BestFitResult candidate = Moved(fit, free, direction, StepCount(size));
        candidate.deviation = Distance(positions, candidate, static_cast<float>(fit.deviation));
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

// How much the velocity must change per unit of the second free value to keep
// the position of step k in place, for steps spread over the motion.
std::vector<double> ValleySlopes(TMoveType move, const BestFitResult& fit, std::size_t steps) {
  std::vector<double> slopes;
  if (move != mtAccelerated && move != mtFrictioned) return slopes;
  for (const std::size_t k : {steps / 4, steps / 2, steps * 3 / 4, steps}) {
    if (k == 0) continue;
    if (move == mtAccelerated) {
      slopes.push_back((static_cast<double>(k) + 1) / 2);
      continue;
    }
    // p[k] - p[0] = V * S(F) with S = F + ... + F^k and S' = 1 + 2F + ... + k F^(k-1).
    double power = 1;
    double sum = 0;
    double derivative = 0;
    for (std::size_t j = 1; j <= k; ++j) {
      derivative += static_cast<double>(j) * power;
      power *= fit.friction;
      sum += power;
    }
    slopes.push_back(fit.velocity * derivative / sum);
  }
  return slopes;
}

std::span<const Parameter> FreeParameters(TMoveType move) {
  static constexpr std::array<Parameter, 2> kFrictioned{&BestFitResult::velocity,
                                                        &BestFitResult::friction};
  static constexpr std::array<Parameter, 2> kAccelerated{&BestFitResult::velocity,
                                                         &BestFitResult::accel};
  if (move == mtFrictioned) return kFrictioned;
  if (move == mtAccelerated) return kAccelerated;
  return std::span(kAccelerated).first(1);
}

// The start with the values the move does not fit set to their neutral ones.
BestFitResult StartOfMove(std::span<const double> positions, TMoveType move, const FitStart& start) {
  BestFitResult fit{start.velocity, move == mtAccelerated ? start.accel : 0,
                    move == mtFrictioned ? start.friction : 1, 0};
  fit.deviation = Distance(positions, fit);
  return fit;
}

bool IsFinite(const BestFitResult& fit) {
  return std::isfinite(fit.velocity) && std::isfinite(fit.accel) && std::isfinite(fit.friction);
}

}  // namespace

BestFitResult BestFit(std::span<const double> positions, TMoveType move, const FitStart& start) {
  const BestFitResult from_start = StartOfMove(positions, move, start);
  if (positions.size() < 2) return from_start;
  const std::vector<double> offsets = Offsets(positions);
  if (offsets.empty()) return from_start;
  BestFitResult fit = MinimaxValues(offsets, move, start);
  if (!IsFinite(fit)) return from_start;
  fit.deviation = Distance(positions, fit);
  SearchNeighbours(positions, FreeParameters(move), ValleySlopes(move, fit, offsets.size()), fit);
  return fit.deviation <= from_start.deviation ? fit : from_start;
}

}  // namespace kestrum
