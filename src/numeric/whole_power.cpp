/*
 * Computes each power on the base's magnitude and puts the sign on last. NaN, zeros and infinities
 * are answered directly; other bases go to the fast routine first, and the exact one runs only for
 * powers the fast one leaves open.
 */
#include "numeric/whole_power.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "numeric/exact_whole_power.h"
#include "numeric/fast_whole_power.h"

namespace kestrum {
namespace {

// NaN in, the same NaN out, made quiet by its bits rather than by arithmetic,
// whose NaN results differ between platforms.
double Quiet(double nan) {
  return std::bit_cast<double>(std::bit_cast<uint64_t>(nan) | (uint64_t{1} << 51));
}

// Those pow gives without rounding: NaN, zeros, infinities.
bool IsSpecial(double base) { return std::isnan(base) || base == 0 || std::isinf(base); }

double Special(double base, int exponent) {
  if (std::isnan(base)) return Quiet(base);
  // An even exponent drops the sign, an odd one keeps it: (-0)^2 is 0, (-inf)^3 is -inf.
  return exponent % 2 == 0 ? std::fabs(base) : base;
}

double WithSign(double magnitude, double base, int exponent) {
  return std::signbit(base) && exponent % 2 != 0 ? -magnitude : magnitude;
}

}  // namespace

double WholePower(double base, int exponent) {
  // Comes before the NaN test, so that NaN^0 is 1 too.
  if (exponent == 0) return 1;
  if (IsSpecial(base)) return Special(base, exponent);
  if (exponent == 1) return base;
  const double magnitude = std::fabs(base);
  const std::optional<double> fast = FastWholePower(magnitude, exponent);
  return WithSign(fast ? *fast : ExactWholePower(magnitude, exponent), base, exponent);
}

void WholePowers(double base, std::span<double> out) {
  if (IsSpecial(base)) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = Special(base, static_cast<int>(i + 1));
    return;
  }
  const double magnitude = std::fabs(base);
  FastWholePowers(magnitude, out);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int exponent = static_cast<int>(i + 1);
    // NaN marks a power left open; a finite nonzero magnitude has no NaN power, so the mark is
    // unambiguous.
    if (std::isnan(out[i])) out[i] = ExactWholePower(magnitude, exponent);
    out[i] = WithSign(out[i], base, exponent);
  }
}

}  // namespace kestrum
