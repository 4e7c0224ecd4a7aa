// Exact searches over the initial velocity with the other two values fixed.
// Every position the engine replays is a nondecreasing function of the
// velocity (for a friction >= 0), so how far the replay lands below the
// intervals falls as the velocity grows and how far above rises: each question
// below is a bisection over the floats, answered exactly.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "motion/lane_replay.h"

namespace kestrum {

// The accel and friction of one search; the velocity is free.
struct Slice {
  float accel = 0;
  float friction = 1;
};

// The orders (see FloatOrder) of the velocities searched, both included.
struct VelocityRange {
  int64_t lowest;
  int64_t highest;
};

// A velocity and how far its replay misses: below and above as in LaneMisses.
struct VelocityFit {
  float velocity = 0;
  float below = 0;
  float above = 0;

  // <= 0 when every step lands inside, and then minus the smallest margin.
  float Miss() const { return below > above ? below : above; }
};

// For each slice, the velocity in the range with the smallest Miss(); of two
// neighbours as good, the lower. `estimates` (one per slice) start each search.
std::vector<VelocityFit> FitVelocities(const ReplayTarget& target, std::span<const Slice> slices,
                                       std::span<const float> estimates, VelocityRange range);

// All velocities of the slice with a Miss() of at most fit.Miss() form one
// run of floats; its middle one, farthest from missing by more on either side.
VelocityFit CentreVelocity(const ReplayTarget& target, const Slice& slice, const VelocityFit& fit,
                           VelocityRange range);

}  // namespace kestrum
