/*
 * Keeps a map from the order of each accel or friction tried to the best velocity found for it.
 * Try fits a batch of new orders in one velocity search, starting each from a guess that
 * EstimateAt draws from earlier results, and updates the best fit. FitAt reads the map through the
 * same clamp, so an order has to go through Try before it is asked for.
 */
#include "motion/tried_slices.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>

#include "motion/float_steps.h"

namespace kestrum {

Slice SliceOf(MoveType move, float second) {
  if (move == MoveType::kAccelerated) return {second, 1};
  if (move == MoveType::kFrictioned) return {0, second};
  return {};
}

TriedSlices::TriedSlices(const ReplayTarget& target, MoveType move, VelocityRange velocities,
                         VelocityRange seconds, float velocity, double slope)
    : target_(target),
      move_(move),
      velocities_(velocities),
      seconds_(seconds),
      velocity_(velocity),
      slope_(slope) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // An infinite miss lets the first finite fit replace this placeholder.
  best_.fit = {velocity, kInfinity, kInfinity};
}

int64_t TriedSlices::Clamped(int64_t order) const {
  return std::clamp(order, seconds_.lowest, seconds_.highest);
}

void TriedSlices::Try(const std::vector<int64_t>& orders) {
  std::vector<Slice> slices;
  std::vector<float> estimates;
  std::vector<int64_t> taken;
  for (int64_t order : orders) {
    order = Clamped(order);
    // Clamping can make different orders equal, so the batch is checked against itself as well as
    // the map.
    if (tried_.count(order) != 0 || std::find(taken.begin(), taken.end(), order) != taken.end()) {
      continue;
    }
    slices.push_back(SliceOf(move_, FloatOfOrder(order)));
    // Guesses rest on earlier batches alone: tried_ is filled only after the shared search.
    estimates.push_back(EstimateAt(order));
    taken.push_back(order);
  }
  const std::vector<VelocityFit> fits = FitVelocities(target_, slices, estimates, velocities_);
  for (std::size_t i = 0; i < fits.size(); ++i) {
    tried_[taken[i]] = fits[i];
    if (fits[i].Miss() < best_.fit.Miss()) best_ = {taken[i], fits[i]};
  }
}

// The replay's best velocity follows the second value closely: drawn through
// the tried slices on either side (or the nearest two on one side). With one
// tried slice, from it at the slope; with none, the first velocity.
float TriedSlices::EstimateAt(int64_t order) const {
  if (tried_.empty()) return velocity_;
  const auto after = tried_.lower_bound(order);
  auto first = after;
  auto second = after;
  if (after == tried_.end()) {
    // Past the last tried order, the line runs through the last two. With a single one, second
    // becomes the end and the slope takes over below.
    first = std::prev(after, std::min<std::ptrdiff_t>(2, std::ssize(tried_)));
    second = std::next(first);
  } else if (after == tried_.begin()) {
    second = std::next(after);
  } else {
    first = std::prev(after);
  }
  const double at = FloatOfOrder(order);
  const double x0 = FloatOfOrder(first->first);
  const double v0 = first->second.velocity;
  if (second == tried_.end()) return static_cast<float>(v0 + slope_ * (at - x0));
  const double x1 = FloatOfOrder(second->first);
  const double v1 = second->second.velocity;
  // With velocities 5 and 9 tried at 1 and 3, the value 2 gives 5 + 4 * 1 / 2 = 7.
  return static_cast<float>(v0 + (v1 - v0) * (at - x0) / (x1 - x0));
}

}  // namespace kestrum
