// The bisections share the lanes of one replay: with fewer searches than
// lanes each takes several probes a round and splits its bracket that many
// ways; with more, each takes one.
#include "motion/velocity_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "motion/float_steps.h"

namespace kestrum {
namespace {

// How far the replay of one probe lands below and above the intervals.
struct Reading {
  float below = 0;
  float above = 0;
};

// What a bisection looks for: the first velocity at which the reading turns
// and stays turned above it.
enum class Turn {
  kCrossing,     // below <= above
  kBelowAtMost,  // below <= level
  kAboveOver,    // above > level
};

// One search for a turn, held as a bracket of orders: before_ is the highest probe seen that has
// not turned, after_ the lowest that has. Run alternates NextProbes and Take until Done, and then
// Before and After give the two sides with their readings.
class Bisection {
 public:
  // A NaN estimate has no useful place among the orders, so it starts at order 0. The clamp needs
  // a range with lowest <= highest.
  Bisection(const Slice& slice, Turn turn, float level, float estimate, VelocityRange range)
      : slice_(slice),
        turn_(turn),
        level_(level),
        range_(range),
        estimate_(std::clamp(std::isnan(estimate) ? 0 : FloatOrder(estimate), range.lowest,
                             range.highest)) {}

  const Slice& slice() const { return slice_; }

  // Finished when the two sides are neighbouring floats, or when the only known side sits at the
  // end of the range and leaves no room for a turn beyond it. Either way at least one side is set,
  // which Better relies on.
  bool Done() const {
    if (before_ && after_) return *after_ - *before_ <= 1;
    if (before_) return *before_ >= range_.highest;
    if (after_) return *after_ <= range_.lowest;
    return false;
  }

  // Up to `count` orders to probe: around the estimate at first, then
  // strides doubling away from the one known side, then evenly inside.
  std::vector<int64_t> NextProbes(int count) {
    std::vector<int64_t> probes;
    if (!before_ && !after_) {
      int64_t offset = 1;
      probes.push_back(estimate_);
      for (int i = 1; i < count; ++i) {
        probes.push_back(estimate_ + (i % 2 == 1 ? -offset : offset));
        // The offsets run 0, -1, +1, -8, +8, -64 and so on, so three probes are enough to bracket
        // a turn right beside the estimate in the first round.
        if (i % 2 == 0) offset *= 8;
      }
    } else if (!before_ || !after_) {
      const int64_t sign = before_ ? 1 : -1;
      const int64_t from = before_ ? *before_ : *after_;
      for (int i = 0; i < count; ++i) {
        probes.push_back(from + sign * stride_);
        // The stride carries over to the next round while the known side moves: from 100 with two
        // probes a round, 101 and 102 are followed by 106 and 110.
        stride_ *= 2;
      }
    } else {
      const int64_t gap = *after_ - *before_;
      // A gap of 100 with four probes gives offsets 20, 40, 60 and 80. A gap of 2 gives 0, 0, 1
      // and 1: Take ignores the known order at 0, and the last probe still falls strictly inside,
      // so each round narrows the bracket.
      for (int i = 1; i <= count; ++i) probes.push_back(*before_ + gap * i / (count + 1));
    }
    for (int64_t& probe : probes) probe = std::clamp(probe, range_.lowest, range_.highest);
    // Clamping and small gaps produce equal probes, each of which would cost a lane.
    std::sort(probes.begin(), probes.end());
    probes.erase(std::unique(probes.begin(), probes.end()), probes.end());
    return probes;
  }

  void Take(int64_t order, const Reading& reading) {
    if (Turned(reading)) {
      // A probe counts only if it tightens the bracket, so before_ only rises, after_ only falls,
      // and the two never cross.
      if ((!after_ || order < *after_) && (!before_ || order > *before_)) {
        after_ = order;
        at_after_ = reading;
      }
    } else if ((!before_ || order > *before_) && (!after_ || order < *after_)) {
      before_ = order;
      at_before_ = reading;
    }
  }

  // The last velocity before the turn and the first after it, when in range.
  std::optional<VelocityFit> Before() const { return FitAt(before_, at_before_); }
  std::optional<VelocityFit> After() const { return FitAt(after_, at_after_); }

 private:
  bool Turned(const Reading& reading) const {
    switch (turn_) {
      case Turn::kCrossing:
        return reading.below <= reading.above;
      case Turn::kBelowAtMost:
        return reading.below <= level_;
      case Turn::kAboveOver:
        return reading.above > level_;
    }
    return true;
  }

  static std::optional<VelocityFit> FitAt(const std::optional<int64_t>& order,
                                          const Reading& reading) {
    if (!order) return std::nullopt;
    return VelocityFit{FloatOfOrder(*order), reading.below, reading.above};
  }

  Slice slice_;
  Turn turn_;
  float level_;
  VelocityRange range_;
  int64_t estimate_;
  std::optional<int64_t> before_;
  std::optional<int64_t> after_;
  Reading at_before_;
  Reading at_after_;
  int64_t stride_ = 1;
};

// Runs the bisections to their ends, the unfinished ones sharing each replay.
void Run(const ReplayTarget& target, std::vector<Bisection>& bisections) {
  std::vector<Bisection*> active;
  for (;;) {
    active.clear();
    for (Bisection& bisection : bisections) {
      if (!bisection.Done()) active.push_back(&bisection);
      // Further searches wait until some of these are done, so each active one gets at least one
      // lane.
      if (active.size() == kLanes) break;
    }
    if (active.empty()) return;
    // Rounded down: if there were 8 lanes, three searches would take two each and leave two
    // unused.
    const int share = kLanes / static_cast<int>(active.size());
    LaneValues values;
    std::vector<std::pair<Bisection*, int64_t>> lanes;
    for (Bisection* bisection : active) {
      for (const int64_t order : bisection->NextProbes(share)) {
        // A search may return fewer probes than its share, so lanes are numbered as they are
        // filled.
        const int lane = static_cast<int>(lanes.size());
        values.velocity[lane] = FloatOfOrder(order);
        values.accel[lane] = bisection->slice().accel;
        values.friction[lane] = bisection->slice().friction;
        lanes.emplace_back(bisection, order);
      }
    }
    const LaneMisses misses = ReplayLanes(target, values);
    // Goes by the filled lanes, so the results of unused ones are not read.
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
      lanes[lane].first->Take(lanes[lane].second, {misses.below[lane], misses.above[lane]});
    }
  }
}

// Up to the crossing the miss is `below`, which falls; from there on it is `above`, which rises.
// The minimum is therefore one of the two neighbours. For (below, above) of (3, -1), (1, 0) and
// (0, 2), the turn is at the third, and the second wins with 1 against 2. A tie keeps the lower
// velocity.
VelocityFit Better(const std::optional<VelocityFit>& before,
                   const std::optional<VelocityFit>& after) {
  if (!before) return *after;
  if (!after) return *before;
  return after->Miss() < before->Miss() ? *after : *before;
}

}  // namespace

std::vector<VelocityFit> FitVelocities(const ReplayTarget& target, std::span<const Slice> slices,
                                       std::span<const float> estimates, VelocityRange range) {
  std::vector<Bisection> bisections;
  bisections.reserve(slices.size());
  for (std::size_t i = 0; i < slices.size(); ++i) {
    bisections.emplace_back(slices[i], Turn::kCrossing, 0.0f, estimates[i], range);
  }
  Run(target, bisections);
  std::vector<VelocityFit> fits;
  fits.reserve(bisections.size());
  for (const Bisection& bisection : bisections) {
    fits.push_back(Better(bisection.Before(), bisection.After()));
  }
  return fits;
}

VelocityFit CentreVelocity(const ReplayTarget& target, const Slice& slice, const VelocityFit& fit,
                           VelocityRange range) {
  const float level = fit.Miss();
  // The run starts at the first velocity with below <= level and ends at the last one with above
  // <= level. The fit's own velocity meets both bounds, which makes it a good start for both
  // searches.
  std::vector<Bisection> ends{{slice, Turn::kBelowAtMost, level, fit.velocity, range},
                              {slice, Turn::kAboveOver, level, fit.velocity, range}};
  Run(target, ends);
  const std::optional<VelocityFit> first = ends[0].After();
  const std::optional<VelocityFit> last = ends[1].Before();
  // An end is absent when no velocity in the range meets its bound; the given fit then stands.
  if (!first || !last) return fit;
  const int64_t low = FloatOrder(first->velocity);
  const int64_t high = FloatOrder(last->velocity);
  if (high <= low) return high == low ? *first : fit;
  LaneValues values;
  // Halfway in orders, not in value: a run from 10 to 15 gives 12. The velocity is new, so it
  // needs a replay of its own; all lanes hold the same values and the first is read.
  values.velocity.fill(FloatOfOrder(low + (high - low) / 2));
  values.accel.fill(slice.accel);
  values.friction.fill(slice.friction);
  const LaneMisses misses = ReplayLanes(target, values);
  return {values.velocity[0], misses.below[0], misses.above[0]};
}

}  // namespace kestrum
