#include "motion/friction_search.h"

#include <cmath>
#include <limits>
#include <vector>

#include "motion/minimax_fit.h"

namespace kestrum {
namespace {

constexpr double kLowestFriction = -1;
constexpr double kHighestFriction = 1.25;
constexpr int kFrictionGrid = 64;
constexpr int kGoldenSteps = 48;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class FrictionSearch {
 public:
  explicit FrictionSearch(std::span<const double> offsets)
      : offsets_(offsets), sums_(offsets.size()) {}

  FrictionFit At(double friction) {
    double power = 1;
    double sum = 0;
    for (double& s : sums_) {
      power *= friction;
      sum += power;
      s = sum;
    }
    if (!std::isfinite(sum)) return {0, friction, kInfinity};
    const MinimaxFit fit = FitMinimax(offsets_, sums_);
    return {fit.coefficients[0], friction, std::isnan(fit.level) ? kInfinity : fit.level};
  }

  FrictionFit Best(float start) {
    FrictionFit best = At(1);
    Consider(start, best);
    const double spacing = (kHighestFriction - kLowestFriction) / (kFrictionGrid - 1);
    for (int i = 0; i < kFrictionGrid; ++i) Consider(kLowestFriction + i * spacing, best);
    Refine(best.friction - spacing, best.friction + spacing, best);
    return best;
  }

 private:
  void Consider(double friction, FrictionFit& best) {
    if (!std::isfinite(friction)) return;
    const FrictionFit fit = At(friction);
    if (fit.level < best.level) best = fit;
  }

  // Golden-section search in [low, high], keeping the best friction seen.
  void Refine(double low, double high, FrictionFit& best) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    FrictionFit a = At(high - ratio * (high - low));
    FrictionFit b = At(low + ratio * (high - low));
    for (int i = 0; i < kGoldenSteps; ++i) {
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

  std::span<const double> offsets_;
  std::vector<double> sums_;
};

}  // namespace

FrictionFit FitFriction(std::span<const double> offsets, float start) {
  return FrictionSearch(offsets).Best(start);
}

}  // namespace kestrum
