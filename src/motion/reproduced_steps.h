// Whether a replay gives back what was recorded, step by step: the rule a
// plot marks its wrong steps by.
#pragma once

#include <span>
#include <vector>

#include "scan/positions.h"

namespace kestrum {

// One entry per recorded position: true where the replayed position, written
// down as the recording was, is the recorded one. Whole pixels are written by
// rounding; decimal positions by rounding to the recorded value's own decimal
// places (those of its shortest exact text: "12.50" is read as 12.5, one
// place). A replay that left the float range reproduces nothing. Steps past
// the end of a shorter replay count as not reproduced.
std::vector<bool> ReproducedSteps(std::span<const double> recorded, std::span<const float> replay,
                                  PositionReading reading);

}  // namespace kestrum
