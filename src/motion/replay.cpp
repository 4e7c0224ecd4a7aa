#include "motion/replay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrum {
namespace {

// Every position is compared as the float nearest to it; an int32_t and the
// double holding the same whole number round to the same float.
template <typename Position>
float Deviation(std::span<const Position> positions, float velocity, float accel, float friction,
                float bound = std::numeric_limits<float>::infinity()) {
  if (positions.empty()) return 0;
  float pos = static_cast<float>(positions[0]);
  float vel = 0;
  float deviation = 0;
  for (std::size_t k = 1; k < positions.size(); ++k) {
    if (k == 1) vel += velocity;
    vel += accel;
    vel *= friction;
    pos += vel;
    if (!std::isfinite(pos)) return std::numeric_limits<float>::infinity();
    deviation = std::max(deviation, std::fabs(pos - static_cast<float>(positions[k])));
    if (deviation >= bound) break;
  }
  return deviation;
}

}  // namespace

float ReplayDeviation(std::span<const int32_t> positions, float velocity, float accel,
                      float friction) {
  return Deviation(positions, velocity, accel, friction);
}

float ReplayDeviation(std::span<const double> positions, float velocity, float accel,
                      float friction) {
  return Deviation(positions, velocity, accel, friction);
}

float ReplayDeviationUpTo(std::span<const double> positions, float velocity, float accel,
                          float friction, float bound) {
  return Deviation(positions, velocity, accel, friction, bound);
}

}  // namespace kestrum
