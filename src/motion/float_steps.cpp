#include "motion/float_steps.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kestrum {
namespace {

constexpr int64_t kInfinityBits = 0x7f800000;

// Maps the floats onto consecutive integers: -0 and +0 both to 0, the
// infinities to -/+kInfinityBits.
int64_t OrderOf(float x) {
  const int64_t magnitude = std::bit_cast<uint32_t>(x) & 0x7fffffffu;
  return std::signbit(x) ? -magnitude : magnitude;
}

float FromOrder(int64_t order) {
  const float magnitude =
      std::bit_cast<float>(static_cast<uint32_t>(order < 0 ? -order : order));
  return order < 0 ? -magnitude : magnitude;
}

}  // namespace

float StepFloat(float x, int64_t steps) {
  return FromOrder(std::clamp(OrderOf(x) + steps, -kInfinityBits, kInfinityBits));
}

}  // namespace kestrum
