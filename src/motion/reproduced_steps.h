// Whether a replay gives back what was recorded, step by step: the rule a
// plot marks its wrong steps by, the same the best fit counts by.
#pragma once

#include <span>
#include <vector>

#include "motion/step_intervals.h"

namespace kestrum {

// One entry per recorded position: true where the replayed position lies in
// the interval the written value stands for (StepIntervals, with `places`
// the decimals written for each value, none for whole pixels). Steps past
// the end of a shorter replay count as not reproduced.
std::vector<bool> ReproducedSteps(std::span<const double> recorded, std::span<const int> places,
                                  Recording recording, std::span<const float> replay);

}  // namespace kestrum
