// The positions are linear in the velocity and the accel, and for a fixed
// friction in the velocity, so the fit is a Chebyshev (minimax) fit of the
// interval middles, with a one-dimensional search for the friction. Where the
// intervals differ in width (a truncated 0 stands for (-1, 1)) the middles
// overweight the wide ones: each wide step's target then moves to the fitted
// position, kept as far inside as the narrowest interval is wide, and the fit
// runs once more, from the first.
#include "motion/centre_fit.h"

#include <algorithm>
#include <cmath>

#include "motion/friction_search.h"
#include "motion/minimax_fit.h"
#include "numeric/whole_power.h"

namespace kestrum {
namespace {

// Widths within this share of the narrowest, and two float spacings at the
// farthest position, count as even: the float ends of decimal intervals vary
// by some units in the last place.
constexpr double kEvenWidths = 0.01;
constexpr double kFloatSpacing = 0x1p-23;
constexpr int kFreeRounds = 3;

// A step no float reproduces has an infinite width: its target then follows
// the fit, as it should.
bool Even(const SearchTarget& target, double narrowest) {
  double farthest = 0;
  double widest = 0;
  for (std::size_t k = 0; k < target.half_widths.size(); ++k) {
    widest = std::max(widest, target.half_widths[k]);
    if (std::isfinite(target.half_widths[k])) {
      farthest = std::max({farthest, std::fabs(static_cast<double>(target.lows[k])),
                           std::fabs(static_cast<double>(target.highs[k]))});
    }
  }
  return widest <= narrowest * (1 + kEvenWidths) + 2 * kFloatSpacing * farthest;
}

// Steps no float reproduces (or set free as written wrongly) first take the
// target drawn between their nearest neighbours that count.
void FillFreeSteps(const SearchTarget& target, std::vector<double>& targets) {
  std::size_t before = targets.size();  // the last step that counts so far; none yet
  for (std::size_t k = 0; k <= targets.size(); ++k) {
    if (k < targets.size() && !std::isfinite(target.half_widths[k])) continue;
    for (std::size_t free = before == targets.size() ? 0 : before + 1; free < k; ++free) {
      if (before == targets.size()) {
        if (k < targets.size()) targets[free] = targets[k];
      } else if (k == targets.size()) {
        targets[free] = targets[before];
      } else {
        const double share = static_cast<double>(free - before) / static_cast<double>(k - before);
        targets[free] = targets[before] + share * (targets[k] - targets[before]);
      }
    }
    before = k;
  }
}

}  // namespace

CentreFit::CentreFit(const SearchTarget& target, MoveType move, float start_friction)
    : move_(move), targets_(target.middles) {
  FillFreeSteps(target, targets_);
  for (std::size_t k = 1; k <= targets_.size(); ++k) {
    basis_[0].push_back(static_cast<double>(k));
    basis_[1].push_back(static_cast<double>(k) * static_cast<double>(k + 1) / 2);
  }
  values_ = Fit(start_friction, nullptr);
  const double narrowest = *std::min_element(target.half_widths.begin(), target.half_widths.end());
  if (!std::isfinite(narrowest) || Even(target, narrowest)) return;
  // Free steps should pull nothing at all: their targets follow the fit a few
  // times, until they hardly move it.
  const bool free = std::any_of(target.half_widths.begin(), target.half_widths.end(),
                                [](double h) { return !std::isfinite(h); });
  for (int round = 0; round < (free ? kFreeRounds : 1); ++round) {
    for (std::size_t k = 0; k < targets_.size(); ++k) {
      const double slack = target.half_widths[k] - narrowest;
      targets_[k] =
          std::clamp(Position(values_, k), target.middles[k] - slack, target.middles[k] + slack);
    }
    values_ = Fit(start_friction, &values_);
  }
}

// A fit after the first starts from the one before.
CentreValues CentreFit::Fit(float start_friction, const CentreValues* before) {
  if (move_ == MoveType::kFrictioned) {
    const FrictionFit fit = before ? RefineFriction(targets_, before->second)
                                   : FitFrictionAtOrAboveZero(targets_, start_friction);
    return {fit.velocity, fit.friction, fit.level};
  }
  const std::span<const double> second = move_ == MoveType::kAccelerated
                                             ? std::span<const double>(basis_[1])
                                             : std::span<const double>();
  minimax_ = FitMinimax(targets_, basis_[0], second, before ? &minimax_ : nullptr);
  return {minimax_.coefficients[0], minimax_.coefficients[1], minimax_.level};
}

double CentreFit::Position(const CentreValues& values, std::size_t step) const {
  if (move_ == MoveType::kAccelerated) {
    return values.velocity * basis_[0][step] + values.second * basis_[1][step];
  }
  if (move_ != MoveType::kFrictioned) return values.velocity * basis_[0][step];
  const double f = values.second;
  const double k = basis_[0][step];
  // Our own power: no search depends on the platform's pow.
  return values.velocity * (f == 1 ? k : f * (1 - WholePower(f, static_cast<int>(k))) / (1 - f));
}

void CentreFit::Mirror() {
  for (double& target : targets_) target = -target;
  values_.velocity = -values_.velocity;
  if (move_ == MoveType::kAccelerated) values_.second = -values_.second;
}

CentreValues CentreFit::At(double second) const {
  if (move_ == MoveType::kFrictioned) {
    const FrictionFit fit = FitAtFriction(targets_, second);
    return {fit.velocity, second, fit.level};
  }
  std::vector<double> rest(targets_);
  for (std::size_t k = 0; k < rest.size(); ++k) rest[k] -= second * basis_[1][k];
  const MinimaxFit fit = FitMinimax(rest, basis_[0]);
  return {fit.coefficients[0], second, fit.level};
}

}  // namespace kestrum
