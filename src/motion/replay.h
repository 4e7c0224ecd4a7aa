// Replays fitted controllers the way the engine applies them, in single precision.
#pragma once

#include <cstdint>
#include <span>

namespace kestrum {

// Largest distance between the replayed and the measured positions; 0 when
// every step matches, +infinity when the replay leaves the float range.
float ReplayDeviation(std::span<const int32_t> positions, float velocity, float accel,
                      float friction);

// The same for positions with fractions; a whole-number position gives the
// same result as its int32_t value.
float ReplayDeviation(std::span<const double> positions, float velocity, float accel,
                      float friction);

// The same, but stops at the first step whose deviation reaches `bound`: below
// the bound the result is the full deviation, otherwise some value >= bound.
float ReplayDeviationUpTo(std::span<const double> positions, float velocity, float accel,
                          float friction, float bound);

}  // namespace kestrum
