// The interval search proposes the values; the classic start and the values
// closest by the deviation (the same search with each interval shrunk to the
// position's own float, where the miss is the deviation) stand against them
// whenever they leave a step outside, so that the answer never reproduces
// fewer steps than either. Then steps that look written wrongly are set free
// and the search runs again.
#include "motion/best_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "motion/centre_fit.h"
#include "motion/interval_search.h"
#include "motion/replay.h"
#include "motion/search_target.h"
#include "motion/wrong_steps.h"

namespace kestrum {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// At most this many rounds of setting steps free.
constexpr int kFreeingRounds = 4;

// How far a replay misses: steps outside, then the largest excess over the
// steps a float can reproduce (or minus the smallest margin when none of them
// is outside).
struct Miss {
  std::size_t outside = 0;
  float excess = -kInfinity;

  auto operator<=>(const Miss& other) const = default;
};

Miss MissOf(std::span<const double> positions, std::span<const StepInterval> intervals,
            const FitValues& values) {
  Miss miss;
  float pos = static_cast<float>(positions[0]);
  float vel = 0;
  for (std::size_t k = 1; k < positions.size(); ++k) {
    if (k == 1) vel += values.velocity;
    vel += values.accel;
    vel *= values.friction;
    pos += vel;
    const StepInterval& interval = intervals[k];
    if (!interval.Contains(pos)) ++miss.outside;
    if (std::isnan(pos)) {
      miss.excess = kInfinity;
    } else if (interval.low <= interval.high) {
      miss.excess = std::max({miss.excess, interval.low - pos, pos - interval.high});
    }
  }
  return miss;
}

// The replay deviation, NaN counting as infinitely far.
double Deviation(std::span<const double> positions, const FitValues& values) {
  const float deviation = ReplayDeviation(positions, values);
  return std::isnan(deviation) ? std::numeric_limits<double>::infinity() : deviation;
}

// The interval search, on the motion mirrored where it is a frictioned one
// going left; none when the centre fit fails.
std::optional<FitValues> Search(std::span<const double> positions,
                                std::span<const StepInterval> intervals, MoveType move,
                                float start_friction) {
  SearchTarget target = MakeSearchTarget(positions, intervals);
  CentreFit centre(target, move, start_friction);
  if (move == MoveType::kFrictioned && centre.values().velocity < 0) {
    Mirror(target);
    centre.Mirror();
  }
  if (!std::isfinite(centre.values().velocity) || !std::isfinite(centre.values().second)) {
    return std::nullopt;
  }
  return SearchIntervals(target, move, centre);
}

// Each position's own float, as the deviation compares with it.
std::vector<StepInterval> OwnFloats(std::span<const double> positions) {
  std::vector<StepInterval> intervals;
  intervals.reserve(positions.size());
  for (const double position : positions) {
    const auto own = static_cast<float>(position);
    intervals.push_back({own, own});
  }
  return intervals;
}

bool IsFinite(const FitValues& values) {
  return std::isfinite(values.velocity) && std::isfinite(values.accel) &&
         std::isfinite(values.friction);
}

// The start with the values the move does not fit set to their neutral ones.
FitValues StartOfMove(MoveType move, const FitValues& start) {
  return {start.velocity, move == MoveType::kAccelerated ? start.accel : 0,
          move == MoveType::kFrictioned ? start.friction : 1};
}

}  // namespace

BestFitResult MeasureFit(std::span<const double> positions, std::span<const StepInterval> intervals,
                         const FitValues& values) {
  BestFitResult result;
  result.values = values;
  result.deviation = Deviation(positions, values);
  if (positions.empty()) return result;
  result.steps = positions.size() - 1;
  result.steps_reproduced = result.steps - MissOf(positions, intervals, values).outside;
  return result;
}

BestFitResult BestFit(std::span<const double> positions, std::span<const StepInterval> intervals,
                      MoveType move, const FitValues& start) {
  FitValues best = StartOfMove(move, start);
  if (positions.size() < 2) return MeasureFit(positions, intervals, best);
  Miss best_miss = MissOf(positions, intervals, best);
  // Equal misses go to the values closer by the deviation.
  const auto consider = [&](const std::optional<FitValues>& candidate) {
    if (!candidate || !IsFinite(*candidate)) return;
    const Miss miss = MissOf(positions, intervals, *candidate);
    if (miss < best_miss ||
        (miss == best_miss && Deviation(positions, *candidate) < Deviation(positions, best))) {
      best = *candidate;
      best_miss = miss;
    }
  };
  consider(Search(positions, intervals, move, start.friction));
  if (best_miss.outside > 0) {
    consider(Search(positions, OwnFloats(positions), move, start.friction));
  }
  // A few steps written wrongly pull the fit towards them, and many more
  // steps out: set those that look wrong free and fit again, for as long as
  // that reproduces many more.
  std::vector<StepInterval> freed(intervals.begin(), intervals.end());
  for (int round = 0; round < kFreeingRounds && best_miss.outside > 0; ++round) {
    const std::vector<std::size_t> wrong = WrongLookingSteps(positions, freed, best);
    if (wrong.empty()) break;
    for (const std::size_t k : wrong) freed[k] = {kInfinity, -kInfinity};
    const std::size_t outside = best_miss.outside;
    consider(Search(positions, freed, move, start.friction));
    // A move that does not fit wins back little more than the steps set free.
    if (outside - best_miss.outside <= 2 * wrong.size()) break;
  }
  return MeasureFit(positions, intervals, best);
}

}  // namespace kestrum
