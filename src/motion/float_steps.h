// Walks the single-precision values in their order on the number line.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace kestrum {

inline constexpr int64_t kInfinityOrder = 0x7f800000;

// The place of x among the floats: consecutive floats have consecutive
// orders, both zeros are 0 and the infinities -/+kInfinityOrder. x must not
// be NaN.
constexpr int64_t FloatOrder(float x) {
  const uint32_t bits = std::bit_cast<uint32_t>(x);
  const int64_t magnitude = bits & 0x7fffffffu;
  return (bits >> 31) != 0 ? -magnitude : magnitude;
}

// The float of the given order, clamped to the infinities.
constexpr float FloatOfOrder(int64_t order) {
  order = std::clamp(order, -kInfinityOrder, kInfinityOrder);
  const float magnitude = std::bit_cast<float>(static_cast<uint32_t>(order < 0 ? -order : order));
  return order < 0 ? -magnitude : magnitude;
}

// The float `steps` representable values above x (below for negative steps),
// counting both zeros as one; clamps at the infinities. x must not be NaN.
constexpr float StepFloat(float x, int64_t steps) { return FloatOfOrder(FloatOrder(x) + steps); }

}  // namespace kestrum
