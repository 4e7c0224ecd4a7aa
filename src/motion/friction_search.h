// Searches the friction whose minimax velocity fit comes closest to a motion.
#pragma once

#include <span>

namespace kestrum {

struct FrictionFit {
  double velocity = 0;
  double friction = 1;
  double level = 0;  // the largest |offset - V * (F + ... + F^k)|; infinite when undefined
};

// Fits offsets[k-1] = p[k] - p[0] by V * (F + F^2 + ... + F^k): a scan of the
// friction over [-1, 1.25] and the friction `start`, then a golden-section
// search in the bracket of the best, each friction with its minimax V.
// Ties keep friction 1, then `start`, then the lower friction.
FrictionFit FitFriction(std::span<const double> offsets, float start);

// The same for frictions >= 0, quicker on long motions: of each run of equal
// offsets only its ends count, which changes nothing; then the scan over
// [0, 1.25] and a first golden-section search fit some 48 of the steps left,
// spread over the motion, and RefineFriction all of them.
FrictionFit FitFrictionAtOrAboveZero(std::span<const double> offsets, float start);

// A golden-section search within a twentieth of the friction's distance from
// 1 (at least 0.0005) on either side of it, for frictions >= 0.
FrictionFit RefineFriction(std::span<const double> offsets, double friction);

// The minimax V of the same fit for one given friction.
FrictionFit FitAtFriction(std::span<const double> offsets, double friction);

}  // namespace kestrum
