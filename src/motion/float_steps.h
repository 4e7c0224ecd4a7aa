// Walks the single-precision values in their order on the number line.
#pragma once

#include <cstdint>

namespace kestrum {

// The float `steps` representable values above x (below for negative steps),
// counting both zeros as one; clamps at the infinities. x must not be NaN.
float StepFloat(float x, int64_t steps);

// The place of x among the floats: consecutive floats have consecutive
// orders, both zeros are 0 and the infinities -/+0x7f800000. x must not be NaN.
int64_t FloatOrder(float x);

// The float of the given order, clamped to the infinities.
float FloatOfOrder(int64_t order);

}  // namespace kestrum
