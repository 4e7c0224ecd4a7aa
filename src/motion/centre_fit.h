// The real-arithmetic fit that the float searches start from: the values whose
// exact positions lie deepest inside the intervals, and for any accel or
// friction the velocity that does best with it.
#pragma once

#include <array>
#include <vector>

#include "motion/minimax_fit.h"
#include "motion/move_type.h"
#include "motion/search_target.h"

namespace kestrum {

struct CentreValues {
  double velocity = 0;
  double second = 0;  // the accel or the friction; 0 for a constant move
  double level = 0;   // the largest distance of a position from its target
};

class CentreFit {
 public:
  // `start_friction` joins the scan of the frictions.
  CentreFit(const SearchTarget& target, MoveType move, float start_friction);

  const CentreValues& values() const { return values_; }

  // The velocity and level of the best fit with the accel or friction fixed.
  CentreValues At(double second) const;

  // The fit of the mirrored target (see Mirror), without fitting again.
  void Mirror();

 private:
  CentreValues Fit(float start_friction, const CentreValues* before);
  double Position(const CentreValues& values, std::size_t step) const;

  MoveType move_;
  std::array<std::vector<double>, 2> basis_;  // k and k(k+1)/2
  std::vector<double> targets_;
  MinimaxFit minimax_;
  CentreValues values_;
};

}  // namespace kestrum
