// The accels or frictions a search has tried, each with its exact best
// velocity, and the best of them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "motion/lane_replay.h"
#include "motion/move_type.h"
#include "motion/velocity_search.h"

namespace kestrum {

// The accel of an accelerated move or the friction of a frictioned one, as the
// slice it fixes.
Slice SliceOf(MoveType move, float second);

class TriedSlices {
 public:
  struct Tried {
    int64_t order = 0;  // of the second value, see FloatOrder
    VelocityFit fit;
  };

  // `seconds`: the orders of the second values allowed. The first slice tried
  // starts from `velocity`, one more from there at `slope` (the change of
  // velocity per change of the second value).
  TriedSlices(const ReplayTarget& target, MoveType move, VelocityRange velocities,
              VelocityRange seconds, float velocity, double slope);

  // Fits, in one search, the slices of the orders (clamped to the allowed
  // ones) not tried yet.
  void Try(const std::vector<int64_t>& orders);

  // The best velocity of a tried order.
  const VelocityFit& FitAt(int64_t order) const { return tried_.at(Clamped(order)); }

  // Of the slices tried, the first with the smallest Miss(); none before the
  // first try.
  const Tried& best() const { return best_; }

  int64_t Clamped(int64_t order) const;

 private:
  float EstimateAt(int64_t order) const;

  ReplayTarget target_;
  MoveType move_;
  VelocityRange velocities_;
  VelocityRange seconds_;
  float velocity_;
  double slope_;
  std::map<int64_t, VelocityFit> tried_;
  Tried best_;
};

}  // namespace kestrum
