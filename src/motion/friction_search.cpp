#include "motion/friction_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "motion/minimax_fit.h"
#include "numeric/whole_power.h"

namespace kestrum {
namespace {

constexpr double kLowestFriction = -1;
constexpr double kHighestFriction = 1.25;
constexpr int kFrictionGrid = 64;
constexpr int kGoldenSteps = 48;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The steps the scan of a long motion over [0, 1.25] fits, and its grid and
// golden-section steps; the golden-section steps of a refinement.
constexpr std::size_t kScanSteps = 48;
constexpr int kScanGrid = 26;
constexpr int kScanGoldenSteps = 40;
constexpr int kRefineGoldenSteps = 24;

class FrictionSearch {
 public:
  // Fits offsets[i] = p[steps[i]] - p[0]; no steps means steps 1, 2, 3...
  FrictionSearch(std::span<const double> offsets, std::vector<std::size_t> steps = {})
      : offsets_(offsets), steps_(std::move(steps)), sums_(offsets.size()) {}

  FrictionFit At(double friction) {
    if (!Sums(friction)) return {0, friction, kInfinity};
    last_ = FitMinimax(offsets_, sums_, {}, &last_);
    return {last_.coefficients[0], friction, std::isnan(last_.level) ? kInfinity : last_.level};
  }

  FrictionFit Best(float start, double lowest, double highest, int grid, int golden_steps) {
    FrictionFit best = At(1);
    Consider(start, best);
    const double spacing = (highest - lowest) / (grid - 1);
    for (int i = 0; i < grid; ++i) Consider(lowest + i * spacing, best);
    Refine(best.friction - spacing, best.friction + spacing, golden_steps, best);
    return best;
  }

  // Golden-section search in [low, high], keeping the best friction seen.
  void Refine(double low, double high, int golden_steps, FrictionFit& best) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    FrictionFit a = At(high - ratio * (high - low));
    FrictionFit b = At(low + ratio * (high - low));
    for (int i = 0; i < golden_steps; ++i) {
      if (a.level < best.level) best = a;
      if (b.level < best.level) best = b;
      if (a.level <= b.level) {
        high = b.friction;
        b = a;
        a = At(high - ratio * (high - low));
      } else {
        low = a.friction;
        a = b;
        b = At(low + ratio * (high - low));
      }
    }
  }

  void Consider(double friction, FrictionFit& best) {
    if (!std::isfinite(friction)) return;
    const FrictionFit fit = At(friction);
    if (fit.level < best.level) best = fit;
  }

 private:
  // F + F^2 + ... + F^k for each step k; false when they leave the double range.
  bool Sums(double friction) {
    double power = 1;
    if (steps_.empty()) {
      double sum = 0;
      for (double& s : sums_) {
        power *= friction;
        sum += power;
        s = sum;
      }
      return std::isfinite(sum);
    }
    // Chosen steps may be far apart: F^k by the power of each gap, the sum in
    // closed form.
    std::size_t at = 0;
    std::size_t gap = 0;
    double gap_power = 1;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      if (steps_[i] - at != gap) {
        gap = steps_[i] - at;
        gap_power = gap == 1 ? friction : WholePower(friction, static_cast<int>(gap));
      }
      power *= gap_power;
      at = steps_[i];
      sums_[i] = friction == 1 ? static_cast<double>(at) : friction * (1 - power) / (1 - friction);
    }
    return std::isfinite(sums_.back());
  }

  std::span<const double> offsets_;
  std::vector<std::size_t> steps_;
  std::vector<double> sums_;
  MinimaxFit last_;
};

// Some steps of a motion and their offsets.
struct Steps {
  std::vector<std::size_t> steps;
  std::vector<double> offsets;

  void Add(std::size_t step, double offset) {
    steps.push_back(step);
    offsets.push_back(offset);
  }
};

// The first and the last step of each run of equal offsets: as V * (F + ...
// + F^k) only grows or only shrinks with k (F >= 0), the steps between them
// never lie farther from the run's offset. A motion at rest shrinks to a few.
Steps RunEnds(std::span<const double> offsets) {
  Steps runs;
  const std::size_t count = offsets.size();
  for (std::size_t k = 1; k <= count; ++k) {
    const bool first = k == 1 || offsets[k - 1] != offsets[k - 2];
    const bool last = k == count || offsets[k - 1] != offsets[k];
    if (first || last) runs.Add(k, offsets[k - 1]);
  }
  return runs;
}

// About `size` of the steps at an even spacing from the first, and the last.
Steps SampleOf(const Steps& all, std::size_t size) {
  Steps sample;
  const std::size_t count = all.steps.size();
  const std::size_t spacing = (count + size - 1) / size;
  for (std::size_t i = 0; i + 1 < count; i += spacing) sample.Add(all.steps[i], all.offsets[i]);
  sample.Add(all.steps.back(), all.offsets.back());
  return sample;
}

FrictionFit Refine(const Steps& runs, double friction) {
  FrictionSearch search(runs.offsets, runs.steps);
  FrictionFit best = search.At(friction);
  const double reach = 0.05 * std::max(std::fabs(1 - friction), 0.01);
  search.Refine(friction - reach, friction + reach, kRefineGoldenSteps, best);
  return best;
}

}  // namespace

FrictionFit FitFriction(std::span<const double> offsets, float start) {
  return FrictionSearch(offsets).Best(start, kLowestFriction, kHighestFriction, kFrictionGrid,
                                      kGoldenSteps);
}

FrictionFit FitAtFriction(std::span<const double> offsets, double friction) {
  return FrictionSearch(offsets).At(friction);
}

FrictionFit FitFrictionAtOrAboveZero(std::span<const double> offsets, float start) {
  const Steps runs = RunEnds(offsets);
  if (runs.steps.size() <= kScanSteps) {
    return FrictionSearch(runs.offsets, runs.steps)
        .Best(start, 0, kHighestFriction, kScanGrid, kScanGoldenSteps);
  }
  const Steps sample = SampleOf(runs, kScanSteps);
  const FrictionFit coarse = FrictionSearch(sample.offsets, sample.steps)
                                 .Best(start, 0, kHighestFriction, kScanGrid, kScanGoldenSteps);
  // The sample misses steps between its own.
  return Refine(runs, coarse.friction);
}

FrictionFit RefineFriction(std::span<const double> offsets, double friction) {
  return Refine(RunEnds(offsets), friction);
}

}  // namespace kestrum
