// Searches the single-precision values of a move for the ones whose replay
// lands in every step's interval, as far inside as can be found.
#pragma once

#include "motion/centre_fit.h"
#include "motion/fit_values.h"
#include "motion/move_type.h"
#include "motion/search_target.h"

namespace kestrum {

// The values, unmirrored. For the constant move the best velocity is exact:
// the middle one of those with the largest smallest margin (or the smallest
// largest excess). For the other moves each accel or friction tried gets its
// exact best velocity, and the accels or frictions tried spread out from the
// centre fit's as far as the replay's distance from the exact positions and
// the intervals' widths make worth it, then close in on the best.
FitValues SearchIntervals(const SearchTarget& target, MoveType move, const CentreFit& centre);

}  // namespace kestrum
