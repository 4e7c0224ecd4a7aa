/*
 * Tests each replayed position against the interval of the recorded value at the same index.
 */
#include "motion/reproduced_steps.h"

namespace kestrum {

std::vector<bool> ReproducedSteps(std::span<const double> recorded, std::span<const int> places,
                                  Recording recording, std::span<const float> replay) {
  const std::vector<StepInterval> intervals = StepIntervals(recorded, places, recording);
  std::vector<bool> reproduced(recorded.size(), false);
  // Both limits matter, as either series may be the shorter one.
  for (std::size_t k = 0; k < recorded.size() && k < replay.size(); ++k) {
    reproduced[k] = intervals[k].Contains(replay[k]);
  }
  return reproduced;
}

}  // namespace kestrum
