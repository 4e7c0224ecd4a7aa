/*
 * Steps a position tick by tick in float, either to measure its largest distance from a recording
 * or to return the path itself. Both uses go through the same tick routine, so a deviation
 * describes the same path that is returned for the same values. The motion state is local to each
 * call.
 */
#include "motion/replay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrum {
namespace {

// The engine's order per tick: the initial velocity on the first tick only,
// then the accel, the friction, and the move.
struct EngineState {
  float pos;
  float vel = 0;

  // Ticks count from 1. With velocity 2, accel 1 and friction 0.5 the first move is (2 + 1) * 0.5
  // = 1.5 and the second (1.5 + 1) * 0.5 = 1.25.
  void Tick(std::size_t k, float velocity, float accel, float friction) {
    if (k == 1) vel += velocity;
    vel += accel;
    vel *= friction;
    pos += vel;
  }
};

float Deviation(std::span<const double> positions, float velocity, float accel, float friction,
                float bound = std::numeric_limits<float>::infinity()) {
  if (positions.empty()) return 0;
  EngineState motion{static_cast<float>(positions[0])};
  float deviation = 0;
  for (std::size_t k = 1; k < positions.size(); ++k) {
    motion.Tick(k, velocity, accel, friction);
    // Must precede the maximum: std::max would keep the old deviation when the new distance is
    // NaN.
    if (!std::isfinite(motion.pos)) return std::numeric_limits<float>::infinity();
    deviation = std::max(deviation, std::fabs(motion.pos - static_cast<float>(positions[k])));
    if (deviation >= bound) break;
  }
  return deviation;
}

}  // namespace

float ReplayDeviation(std::span<const double> positions, const FitValues& values) {
  return Deviation(positions, values.velocity, values.accel, values.friction);
}

float ReplayDeviationUpTo(std::span<const double> positions, float velocity, float accel,
                          float friction, float bound) {
  return Deviation(positions, velocity, accel, friction, bound);
}

std::vector<float> ReplayPositions(float first, const FitValues& values, std::size_t steps) {
  std::vector<float> positions;
  positions.reserve(steps + 1);
  positions.push_back(first);
  EngineState motion{first};
  for (std::size_t k = 1; k <= steps; ++k) {
    motion.Tick(k, values.velocity, values.accel, values.friction);
    positions.push_back(motion.pos);
  }
  return positions;
}

std::vector<float> ReplayPositions(std::span<const double> recorded, const FitValues& values) {
  // Without this return, size() - 1 would wrap around for an empty recording.
  if (recorded.empty()) return {};
  return ReplayPositions(static_cast<float>(recorded[0]), values, recorded.size() - 1);
}

}  // namespace kestrum
