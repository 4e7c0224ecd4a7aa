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

}  // namespace kestrum
