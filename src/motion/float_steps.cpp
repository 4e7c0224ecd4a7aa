/*
 * Turns a float's sign and magnitude bits into a signed integer that rises with the value, and
 * back, so that stepping between neighbouring floats is plain addition.
 */
#include "motion/float_steps.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kestrum {
namespace {

constexpr int64_t kInfinityBits = 0x7f800000;

}  // namespace

int64_t FloatOrder(float x) {
  // Without the sign bit, -0 and +0 both give 0.
  const int64_t magnitude = std::bit_cast<uint32_t>(x) & 0x7fffffffu;
  return std::signbit(x) ? -magnitude : magnitude;
}

float FloatOfOrder(int64_t order) {
  order = std::clamp(order, -kInfinityBits, kInfinityBits);
  const float magnitude =
      std::bit_cast<float>(static_cast<uint32_t>(order < 0 ? -order : order));
  return order < 0 ? -magnitude : magnitude;
}

float StepFloat(float x, int64_t steps) { return FloatOfOrder(FloatOrder(x) + steps); }

}  // namespace kestrum
