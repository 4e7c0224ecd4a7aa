#include "motion/interval_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "motion/float_steps.h"
#include "motion/tried_slices.h"
#include "motion/velocity_search.h"

namespace kestrum {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr VelocityRange kAllFloats{-FloatOrder(kLargest), FloatOrder(kLargest)};
constexpr VelocityRange kAtOrAboveZero{0, FloatOrder(kLargest)};

// The span, in floats, around the centre fit's accel or friction that the
// search spreads over: at least and at most; and the floats on either side
// over which the slopes of the centre fit are measured.
constexpr int64_t kLeastReach = 64;
constexpr int64_t kMostReach = int64_t{1} << 24;
constexpr int64_t kSlopeSpan = 1024;
constexpr int kMaxRounds = 12;
// Close to reproducing, every float this close to the best is tried, in up
// to this many rounds.
constexpr int64_t kCloseReach = 32;
constexpr int kCloseRounds = 3;

FitValues Unmirrored(MoveType move, float velocity, float second, float sign) {
  const Slice slice = SliceOf(move, second);
  return {sign * velocity, sign * slice.accel, slice.friction};
}

double Narrowest(const SearchTarget& target) {
  return std::min(*std::min_element(target.half_widths.begin(), target.half_widths.end()), 1e30);
}

// The slopes of the centre fit about its second value, over kSlopeSpan
// floats on either side: the change of velocity per change of the second
// value, and how fast the level grows away from the centre (on the gentler
// side; where it falls on one side, a centre off its optimum, on the other).
struct CentreSlopes {
  double velocity = 0;
  double level = 0;
};

CentreSlopes SlopesAbout(const CentreFit& centre, float second) {
  const double below = StepFloat(second, -kSlopeSpan);
  const double above = StepFloat(second, kSlopeSpan);
  const CentreValues low = centre.At(below);
  const CentreValues high = centre.At(above);
  const double width = above - below;
  CentreSlopes slopes;
  slopes.velocity = (high.velocity - low.velocity) / width;
  if (!std::isfinite(slopes.velocity)) slopes.velocity = 0;
  const double rise_below = (low.level - centre.values().level) / (width / 2);
  const double rise_above = (high.level - centre.values().level) / (width / 2);
  slopes.level = rise_below > 0 && rise_above > 0 ? std::min(rise_below, rise_above)
                                                  : std::max(rise_below, rise_above);
  return slopes;
}

class SecondValueSearch {
 public:
  SecondValueSearch(const SearchTarget& target, MoveType move, const CentreFit& centre,
                    int64_t origin, const CentreSlopes& slopes)
      : target_(target),
        move_(move),
        centre_(centre),
        slopes_(slopes),
        velocities_(move == MoveType::kFrictioned ? kAtOrAboveZero : kAllFloats),
        tried_(target.View(), move, velocities_,
               move == MoveType::kFrictioned ? kAtOrAboveZero : kAllFloats,
               static_cast<float>(centre.values().velocity), slopes.velocity) {
    tried_.Try({origin});
  }

  FitValues Run() {
    Spread(Reach());
    // Close to reproducing, the replay's rounding decides: look closer.
    for (int round = 0; round < kCloseRounds && NearlyReproduces(); ++round) {
      Descend();
      if (!NearlyReproduces() || !Surround()) break;
    }
    const float second = FloatOfOrder(tried_.best().order);
    const VelocityFit centred =
        CentreVelocity(target_.View(), SliceOf(move_, second), tried_.best().fit, velocities_);
    return Unmirrored(move_, centred.velocity, second, target_.sign);
  }

 private:
  float Miss() const { return tried_.best().fit.Miss(); }

  bool NearlyReproduces() const { return Miss() > 0 && Miss() <= Narrowest(target_); }

  // How far the search spreads: the floats over which the centre fit's level
  // grows by four times the replay's distance from the exact positions seen
  // at the centre; farther out the exact positions miss by so much more that
  // the replay's rounding cannot make up for it. Close to reproducing, also by
  // the narrowest half-width and the miss: the few values that reproduce may
  // lie off the centre.
  int64_t Reach() const {
    const double half_width = Narrowest(target_);
    const double drift = std::fabs(Miss() - (centre_.values().level - half_width));
    const double room = 4 * drift + (NearlyReproduces() ? half_width + Miss() : 0);
    const int64_t origin = tried_.best().order;
    const double spacing =
        std::fabs(static_cast<double>(FloatOfOrder(origin + 1)) - FloatOfOrder(origin));
    const double reach = room / (std::max(slopes_.level, 1e-300) * spacing);
    if (!(reach < static_cast<double>(kMostReach))) return kMostReach;
    return std::max(kLeastReach, static_cast<int64_t>(reach));
  }

  // Tries strides growing fourfold, then twofold, out to the reach on either
  // side of the best, moving to each better one found. Far from reproducing,
  // a better excess is not worth the walk: one round.
  void Spread(int64_t reach) {
    int64_t factor = 4;
    for (int round = 0; round < kMaxRounds; ++round) {
      const int64_t around = tried_.best().order;
      std::vector<int64_t> orders;
      for (int64_t offset = 1; offset < reach; offset *= factor) {
        orders.push_back(around - offset);
        orders.push_back(around + offset);
      }
      orders.push_back(around - reach);
      orders.push_back(around + reach);
      tried_.Try(orders);
      if (Miss() > 0 && !NearlyReproduces()) return;
      if (tried_.best().order != around) continue;
      if (factor == 2) break;
      factor = 2;
    }
    tried_.Try({tried_.best().order - 3, tried_.best().order + 3});
  }

  // The replay's rounding makes the miss a staircase in the second value:
  // runs of floats with one trajectory. From the best run, steps to the
  // neighbouring runs on both sides, for as long as one misses less.
  void Descend() {
    for (int round = 0; round < kMaxRounds && NearlyReproduces(); ++round) {
      const int64_t from = tried_.best().order;
      TryPastTheRun(from);
      if (tried_.best().order == from) return;
    }
  }

  // Tries every float within kCloseReach of the best, for runs too short for
  // the strides and the steps between runs to find; true when one was better.
  bool Surround() {
    const int64_t around = tried_.best().order;
    std::vector<int64_t> orders;
    for (int64_t offset = 1; offset <= kCloseReach; ++offset) {
      orders.push_back(around - offset);
      orders.push_back(around + offset);
    }
    tried_.Try(orders);
    return tried_.best().order != around;
  }

  // Tries the first float past each end of the run of floats around `from`
  // that miss as much as it: strides doubling out, then halving back.
  void TryPastTheRun(int64_t from) {
    const float miss = tried_.FitAt(from).Miss();
    std::array<int64_t, 2> same{0, 0};   // the farthest offsets known to miss as much
    std::array<int64_t, 2> other{0, 0};  // the nearest known not to; 0 while unknown
    for (;;) {
      std::array<int64_t, 2> offsets{0, 0};
      std::vector<int64_t> orders;
      for (int side = 0; side < 2; ++side) {
        const bool found = other[side] != 0;
        if ((found && other[side] - same[side] <= 1) || (!found && same[side] >= kMostReach)) {
          continue;
        }
        const int64_t offset =
            found ? (same[side] + other[side]) / 2 : std::max<int64_t>(1, 2 * same[side]);
        offsets[side] = side == 0 ? -offset : offset;
        orders.push_back(from + offsets[side]);
      }
      if (orders.empty()) return;
      tried_.Try(orders);
      for (int side = 0; side < 2; ++side) {
        if (offsets[side] == 0) continue;
        const int64_t offset = std::llabs(offsets[side]);
        (tried_.FitAt(from + offsets[side]).Miss() == miss ? same : other)[side] = offset;
      }
    }
  }

  const SearchTarget& target_;
  MoveType move_;
  const CentreFit& centre_;
  CentreSlopes slopes_;
  VelocityRange velocities_;
  TriedSlices tried_;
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
  if (move != MoveType::kAccelerated && move != MoveType::kFrictioned)
    return SearchVelocity(target, move, centre);
  const VelocityRange seconds = move == MoveType::kFrictioned ? kAtOrAboveZero : kAllFloats;
  const float second = std::clamp(static_cast<float>(centre.values().second), -kLargest, kLargest);
  const int64_t origin = std::clamp(FloatOrder(second), seconds.lowest, seconds.highest);
  return SecondValueSearch(target, move, centre, origin, SlopesAbout(centre, FloatOfOrder(origin)))
      .Run();
}

}  // namespace kestrum
