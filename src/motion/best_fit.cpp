// The recorded positions are linear in the velocity and the acceleration,
// p[k] - p[0] = k*V + k(k+1)/2*A, and for a fixed friction linear in the
// velocity, p[k] - p[0] = V * (F + F^2 + ... + F^k). So the constant and the
// accelerated moves take an exact Chebyshev (minimax) fit in double, and the
// frictioned move a one-dimensional search over the friction with the minimax
// V for each. Rounding to float and the replay's own rounding move the optimum
// by some units in the last place, so a local search over neighbouring floats
// finishes against the real single-precision replay; besides single steps it
// walks along the valleys where one step's position stays put, since the
// minimax optimum is a narrow vertex of the error.
#include "motion/best_fit.h"

#include <array>
#include <cmath>
#include <vector>

#include "motion/friction_search.h"
#include "motion/minimax_fit.h"
#include "motion/neighbour_search.h"

namespace kestrum {
namespace {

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

// The minimax values in double for the move, rounded to float.
BestFitResult MinimaxValues(std::span<const double> offsets, MoveType move, const FitValues& start) {
  if (move == MoveType::kFrictioned) {
    const FrictionFit fit = FitFriction(offsets, start.friction);
    return {static_cast<float>(fit.velocity), 0, static_cast<float>(fit.friction), 0};
  }
  const std::array<std::vector<double>, 2> basis = StepBasis(offsets.size());
  if (move == MoveType::kAccelerated) {
    const MinimaxFit fit = FitMinimax(offsets, basis[0], basis[1]);
    return {static_cast<float>(fit.coefficients[0]), static_cast<float>(fit.coefficients[1]), 1, 0};
  }
  return {static_cast<float>(FitMinimax(offsets, basis[0]).coefficients[0]), 0, 1, 0};
}

// The change of V per change of the second free value that keeps the position
// of step k in place, for steps spread over the motion.
std::vector<double> ValleySlopes(MoveType move, const BestFitResult& fit, std::size_t steps) {
  std::vector<double> slopes;
  if (move != MoveType::kAccelerated && move != MoveType::kFrictioned) return slopes;
  for (const std::size_t k : {steps / 4, steps / 2, steps * 3 / 4, steps}) {
    if (k == 0) continue;
    if (move == MoveType::kAccelerated) {
      slopes.push_back((static_cast<double>(k) + 1) / 2);
      continue;
    }
    // V * S(F) stays put: S = F + ... + F^k, S' = 1 + 2F + ... + k F^(k-1).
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

std::span<const FitValue> FreeValues(MoveType move) {
  static constexpr std::array<FitValue, 2> kFrictionedValues{&BestFitResult::velocity,
                                                             &BestFitResult::friction};
  static constexpr std::array<FitValue, 2> kAcceleratedValues{&BestFitResult::velocity,
                                                              &BestFitResult::accel};
  if (move == MoveType::kFrictioned) return kFrictionedValues;
  if (move == MoveType::kAccelerated) return kAcceleratedValues;
  return std::span(kAcceleratedValues).first(1);
}

// The start with the values the move does not fit set to their neutral ones.
BestFitResult StartOfMove(std::span<const double> positions, MoveType move, const FitValues& start) {
  BestFitResult fit{start.velocity, move == MoveType::kAccelerated ? start.accel : 0,
                    move == MoveType::kFrictioned ? start.friction : 1, 0};
  fit.deviation = FitDeviation(positions, fit);
  return fit;
}

bool IsFinite(const BestFitResult& fit) {
  return std::isfinite(fit.velocity) && std::isfinite(fit.accel) && std::isfinite(fit.friction);
}

}  // namespace

BestFitResult BestFit(std::span<const double> positions, MoveType move, const FitValues& start) {
  const BestFitResult from_start = StartOfMove(positions, move, start);
  if (positions.size() < 2) return from_start;
  const std::vector<double> offsets = Offsets(positions);
  if (offsets.empty()) return from_start;
  BestFitResult fit = MinimaxValues(offsets, move, start);
  if (!IsFinite(fit)) return from_start;
  fit.deviation = FitDeviation(positions, fit);
  SearchNeighbours(positions, FreeValues(move), ValleySlopes(move, fit, offsets.size()), fit);
  return fit.deviation <= from_start.deviation ? fit : from_start;
}

}  // namespace kestrum
