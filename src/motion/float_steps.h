// Walks the single-precision values in their order on the number line.
#pragma once

#include <cstdint>

namespace kestrum {

// The float `steps` representable values above x (below for negative steps),
// counting both zeros as one; clamps at the infinities. x must not be NaN.
float StepFloat(float x, int64_t steps);

}  // namespace kestrum
