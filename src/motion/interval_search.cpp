#include "motion/interval_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

#include "motion/float_steps.h"
#include "motion/velocity_search.h"

namespace kestrum {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr VelocityRange kAllFloats{-FloatOrder(kLargest), FloatOrder(kLargest)};
constexpr VelocityRange kAtOrAboveZero{0, FloatOrder(kLargest)};

// The span around the centre fit's accel or friction, in floats, that the
// search spreads over: at least, at most, and how many real-arithmetic steps
// of it the slope of the centre fit's level is measured over.
constexpr int64_t kLeastReach = 64;
constexpr int64_t kMostReach = int64_t{1} << 24;
constexpr int64_t kSlopeSpan = 1024;
constexpr int kMaxRounds = 12;
// Where no values reproduce yet, every float this close to the best is tried,
// in up to this many rounds.
constexpr int64_t kCloseReach = 32;
constexpr int kCloseRounds = 3;

Slice SliceOf(MoveType move, float second) {
  if (move == kAccelerated) return {second, 1};
  if (move == kFrictioned) return {0, second};
  return {};
}

FitValues Unmirrored(MoveType move, float velocity, float second, float sign) {
  const Slice slice = SliceOf(move, second);
  return {sign * velocity, sign * slice.accel, slice.friction};
}

double Narrowest(const SearchTarget& target) {
  return std::min(*std::min_element(target.half_widths.begin(), target.half_widths.end()),
                  1e30);
}

class SecondValueSearch {
 public:
  SecondValueSearch(const SearchTarget& target, MoveType move, const CentreFit& centre)
      : target_(target), move_(move), centre_(centre),
        velocities_(move == kFrictioned ? kAtOrAboveZero : kAllFloats),
        seconds_(move == kFrictioned ? kAtOrAboveZero : kAllFloats) {}

  FitValues Run() {
    const CentreValues& values = centre_.values();
    const int64_t origin = std::clamp(
        FloatOrder(std::clamp(static_cast<float>(values.second), -kLargest, kLargest)),
        seconds_.lowest, seconds_.highest);
    MeasureSlopes(FloatOfOrder(origin));
    best_ = {origin, {static_cast<float>(values.velocity), kInfinity, kInfinity}};
    Evaluate({origin});
    Spread(Reach(origin));
    // Close to reproducing, the replay's rounding decides: look closer.
    for (int round = 0; round < kCloseRounds && NearlyReproduces(); ++round) {
      Descend();
      if (!NearlyReproduces() || !Surround()) break;
    }
    const float second = FloatOfOrder(best_.order);
    const VelocityFit centred =
        CentreVelocity(target_.View(), SliceOf(move_, second), best_.fit, velocities_);
    return Unmirrored(move_, centred.velocity, second, target_.sign);
  }

 private:
  struct Tried {
    int64_t order = 0;
    VelocityFit fit;
  };

  // The centre fit's change of velocity and of level per change of the second
  // value, over kSlopeSpan floats on either side.
  void MeasureSlopes(float second) {
    const double below = StepFloat(second, -kSlopeSpan);
    const double above = StepFloat(second, kSlopeSpan);
    const CentreValues low = centre_.At(below);
    const CentreValues high = centre_.At(above);
    const double width = above - below;
    velocity_slope_ = (high.velocity - low.velocity) / width;
    if (!std::isfinite(velocity_slope_)) velocity_slope_ = 0;
    level_slope_ = (std::min(low.level, high.level) - centre_.values().level) / (width / 2);
  }

  // How far the search spreads: the floats over which the centre fit's level
  // grows by four times the replay's distance from the exact positions seen
  // at the centre; farther out the exact positions miss by so much more that
  // the replay's rounding cannot make up for it. Close to reproducing, also by
  // the narrowest half-width and the miss: the few values that reproduce may
  // lie off the centre.
  int64_t Reach(int64_t origin) const {
    const double half_width = Narrowest(target_);
    const double miss = best_.fit.Miss();
    const double drift = std::fabs(miss - (centre_.values().level - half_width));
    const double room = 4 * drift + (NearlyReproduces() ? half_width + miss : 0);
    const double spacing =
        std::fabs(static_cast<double>(FloatOfOrder(origin + 1)) - FloatOfOrder(origin));
    const double reach = room / (std::max(level_slope_, 1e-300) * spacing);
    if (!(reach < static_cast<double>(kMostReach))) return kMostReach;
    return std::max(kLeastReach, static_cast<int64_t>(reach));
  }

  // Tries strides growing fourfold, then twofold, out to the reach on either
  // side of the best, moving to each better one found. Far from reproducing,
  // a better excess is not worth the walk: one round.
  void Spread(int64_t reach) {
    int64_t factor = 4;
    for (int round = 0; round < kMaxRounds; ++round) {
      const int64_t around = best_.order;
      std::vector<int64_t> orders;
      for (int64_t offset = 1; offset < reach; offset *= factor) {
        orders.push_back(around - offset);
        orders.push_back(around + offset);
      }
      orders.push_back(around - reach);
      orders.push_back(around + reach);
      Evaluate(orders);
      if (best_.fit.Miss() > 0 && !NearlyReproduces()) return;
      if (best_.order != around) continue;
      if (factor == 2) break;
      factor = 2;
    }
    Evaluate({best_.order - 3, best_.order + 3});
  }

  bool NearlyReproduces() const {
    return best_.fit.Miss() > 0 && best_.fit.Miss() <= Narrowest(target_);
  }

  // The replay's rounding makes the miss a staircase in the second value:
  // runs of floats with one trajectory. From the best run, steps to the
  // neighbouring runs on both sides, for as long as one misses less.
  void Descend() {
    for (int round = 0; round < kMaxRounds && NearlyReproduces(); ++round) {
      const std::array<Tried, 2> beyond = RunEnds(best_);
      const Tried& better = beyond[0].fit.Miss() <= beyond[1].fit.Miss() ? beyond[0] : beyond[1];
      if (!(better.fit.Miss() < best_.fit.Miss())) return;
      best_ = better;
    }
  }

  // Tries every float within kCloseReach of the best, for runs too short for
  // the strides and the steps between runs to find; true when one was better.
  bool Surround() {
    const int64_t around = best_.order;
    std::vector<int64_t> orders;
    for (int64_t offset = 1; offset <= kCloseReach; ++offset) {
      orders.push_back(around - offset);
      orders.push_back(around + offset);
    }
    Evaluate(orders);
    return best_.order != around;
  }

  // The first float past each end of the run of floats around `from` that
  // miss as much as it.
  std::array<Tried, 2> RunEnds(const Tried from) {
    const float miss = from.fit.Miss();
    std::array<int64_t, 2> same{0, 0};  // the farthest offsets known to miss as much
    std::array<int64_t, 2> other{0, 0};  // the nearest known not to; 0 while unknown
    std::array<Tried, 2> ends{from, from};
    for (int round = 0; round < 64; ++round) {
      std::vector<int64_t> orders;
      std::array<int64_t, 2> probes{0, 0};
      for (int side = 0; side < 2; ++side) {
        if (other[side] != 0 && other[side] - same[side] <= 1) continue;
        if (other[side] == 0 && same[side] >= kMostReach) continue;
        probes[side] = other[side] == 0 ? std::max<int64_t>(1, 2 * same[side])
                                        : (same[side] + other[side]) / 2;
        orders.push_back(from.order + (side == 0 ? -probes[side] : probes[side]));
      }
      if (orders.empty()) break;
      Evaluate(orders);
      for (int side = 0; side < 2; ++side) {
        if (probes[side] == 0) continue;
        const int64_t order = from.order + (side == 0 ? -probes[side] : probes[side]);
        const VelocityFit& fit = tried_.at(Clamped(order));
        if (fit.Miss() == miss) {
          same[side] = probes[side];
        } else {
          other[side] = probes[side];
          ends[side] = {Clamped(order), fit};
        }
      }
    }
    return ends;
  }

  int64_t Clamped(int64_t order) const {
    return std::clamp(order, seconds_.lowest, seconds_.highest);
  }

  // The velocity of a slice, drawn through the velocities of the two tried
  // slices on either side of it (or the nearest two on one side): the replay's
  // best velocity follows the second value closely. With one tried slice, the
  // centre fit's slope; with none, the centre fit's velocity.
  float EstimateAt(int64_t order) const {
    if (tried_.empty()) return static_cast<float>(centre_.values().velocity);
    const auto after = tried_.lower_bound(order);
    auto first = after;
    auto second = after;
    if (after == tried_.end()) {
      first = std::prev(after, std::min<std::ptrdiff_t>(2, std::ssize(tried_)));
      second = std::next(first);
    } else if (after == tried_.begin()) {
      second = std::next(after);
    } else {
      first = std::prev(after);
    }
    const double at = FloatOfOrder(order);
    if (second == tried_.end()) {
      return static_cast<float>(first->second.velocity +
                                velocity_slope_ * (at - FloatOfOrder(first->first)));
    }
    const double x0 = FloatOfOrder(first->first);
    const double x1 = FloatOfOrder(second->first);
    const double v0 = first->second.velocity;
    const double v1 = second->second.velocity;
    return static_cast<float>(v0 + (v1 - v0) * (at - x0) / (x1 - x0));
  }

  void Evaluate(const std::vector<int64_t>& orders) {
    std::vector<Slice> slices;
    std::vector<float> estimates;
    std::vector<int64_t> taken;
    for (int64_t order : orders) {
      order = Clamped(order);
      if (tried_.count(order) != 0 ||
          std::find(taken.begin(), taken.end(), order) != taken.end()) {
        continue;
      }
      slices.push_back(SliceOf(move_, FloatOfOrder(order)));
      estimates.push_back(EstimateAt(order));
      taken.push_back(order);
    }
    const std::vector<VelocityFit> fits =
        FitVelocities(target_.View(), slices, estimates, velocities_);
    for (std::size_t i = 0; i < fits.size(); ++i) {
      tried_[taken[i]] = fits[i];
      if (fits[i].Miss() < best_.fit.Miss()) best_ = {taken[i], fits[i]};
    }
  }

  const SearchTarget& target_;
  MoveType move_;
  const CentreFit& centre_;
  VelocityRange velocities_;
  VelocityRange seconds_;
  double velocity_slope_ = 0;
  double level_slope_ = 0;
  std::map<int64_t, VelocityFit> tried_;
  Tried best_;
};

FitValues SearchVelocity(const SearchTarget& target, MoveType move, const CentreFit& centre) {
  const std::array<Slice, 1> slice{Slice{}};
  const std::array<float, 1> estimate{static_cast<float>(centre.values().velocity)};
  const VelocityFit fit = FitVelocities(target.View(), slice, estimate, kAllFloats)[0];
  const VelocityFit centred = CentreVelocity(target.View(), slice[0], fit, kAllFloats);
  return Unmirrored(move, centred.velocity, 0, target.sign);
}

}  // namespace

FitValues SearchIntervals(const SearchTarget& target, MoveType move, const CentreFit& centre) {
  if (move != kAccelerated && move != kFrictioned) return SearchVelocity(target, move, centre);
  return SecondValueSearch(target, move, centre).Run();
}

}  // namespace kestrum
