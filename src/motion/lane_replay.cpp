// Two groups of four lanes in SSE registers, in the engine's order per tick.
// Float subtraction keeps the sign of a difference exactly, so the misses tell
// inside from outside without rounding doubt.
#include "motion/lane_replay.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace kestrum {
namespace {

using FloatQuad = float __attribute__((vector_size(16)));
constexpr int kQuad = 4;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

FloatQuad Load(const std::array<float, kLanes>& lanes, int group) {
  FloatQuad quad;
  // Copied bytewise because the array need not have the 16-byte alignment of a FloatQuad.
  std::memcpy(&quad, lanes.data() + group * kQuad, sizeof quad);
  return quad;
}

struct Group {
  FloatQuad pos;
  FloatQuad vel;
  FloatQuad accel;
  FloatQuad friction;
  FloatQuad below;
  FloatQuad above;

  // Adding a scalar to a zero quad spreads it over the four lanes. Both misses start at -infinity,
  // so the first comparable one replaces it; `above` copies `below`, which must therefore be
  // declared first.
  Group(float start, const LaneValues& values, int group)
      : pos(FloatQuad{} + start),
        vel(FloatQuad{} + Load(values.velocity, group)),
        accel(Load(values.accel, group)),
        friction(Load(values.friction, group)),
        below(FloatQuad{} - kInfinity),
        above(below) {}

  // With low 2, high 3 and a position of 3.5, under is -1.5 and over 0.5. A NaN difference, as
  // from an infinite position against an equal infinite bound, compares false and leaves the
  // maximum as it was.
  void Tick(float low, float high) {
    vel += accel;
    vel *= friction;
    pos += vel;
    const FloatQuad under = low - pos;
    const FloatQuad over = pos - high;
    below = under > below ? under : below;
    above = over > above ? over : above;
  }

  void Store(LaneMisses& misses, int group) const {
    for (int i = 0; i < kQuad; ++i) {
      // Checking the final position is enough: a NaN survives every later addition, while Tick's
      // comparisons pass over it.
      const bool lost = std::isnan(pos[i]);
      misses.below[group * kQuad + i] = lost ? kInfinity : below[i];
      misses.above[group * kQuad + i] = lost ? kInfinity : above[i];
    }
  }
};

static_assert(kLanes == 2 * kQuad);

}  // namespace

LaneMisses ReplayLanes(const ReplayTarget& target, const LaneValues& values) {
  Group first(target.start, values, 0);
  Group second(target.start, values, 1);
  const std::size_t steps = target.lows.size();
  // Both groups advance in one pass over the intervals; `highs` must be at least as long as
  // `lows`, which sets the count.
  for (std::size_t k = 0; k < steps; ++k) {
    first.Tick(target.lows[k], target.highs[k]);
    second.Tick(target.lows[k], target.highs[k]);
  }
  LaneMisses misses;
  first.Store(misses, 0);
  second.Store(misses, 1);
  return misses;
}

}  // namespace kestrum
