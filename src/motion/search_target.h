// The recorded steps as the interval searches replay them.
#pragma once

#include <span>
#include <vector>

#include "motion/lane_replay.h"
#include "motion/step_intervals.h"

namespace kestrum {

// A motion going left may be mirrored (sign -1): floats mirror exactly, and
// then a frictioned move has a velocity >= 0, with which every position grows
// with the friction as it does with the velocity.
struct SearchTarget {
  float start = 0;
  std::vector<float> lows;          // per step after the first; -/+infinity for a step
  std::vector<float> highs;         // that no float reproduces, so that it steers nothing
  std::vector<double> middles;      // of the intervals, as offsets from the start
  std::vector<double> half_widths;  // of the intervals; infinite for those steps
  float sign = 1;

  ReplayTarget View() const { return {start, lows, highs}; }
};

// positions[0] is the start, intervals[k] that of position k.
SearchTarget MakeSearchTarget(std::span<const double> positions,
                              std::span<const StepInterval> intervals);

// Turns the target into its mirror image, or back.
void Mirror(SearchTarget& target);

}  // namespace kestrum
