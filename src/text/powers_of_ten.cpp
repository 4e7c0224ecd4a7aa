#include "text/powers_of_ten.h"

#include <bit>
#include <cstdint>

#include "numeric/powers_of_ten_table.h"

namespace kestrum::real_format_detail {
namespace {

static_assert(kLowestTablePowerOfTen <= kMinDoublePowerOfTen &&
              kHighestTablePowerOfTen >= kMaxDoublePowerOfTen);

// ilogb of a positive finite float or double, read from its bits.
template <typename Bits, int kMantissaBits, int kBias>
int BinaryExponent(Bits bits) {
  constexpr int kLowestSubnormalExponent = 1 - kBias - kMantissaBits;  // the lowest bit alone
  const auto biased = static_cast<int>(bits >> kMantissaBits);
  if (biased != 0) return biased - kBias;
  return static_cast<int>(std::bit_width(bits)) - 1 + kLowestSubnormalExponent;
}

int BinaryExponent(float magnitude) {
  return BinaryExponent<uint32_t, 23, 127>(std::bit_cast<uint32_t>(magnitude));
}

int BinaryExponent(double magnitude) {
  return BinaryExponent<uint64_t, 52, 1023>(std::bit_cast<uint64_t>(magnitude));
}

// floor(b log10 2) in integer arithmetic: 78913 / 2^18 is close enough to
// log10 2 for every |b| up to 1650, beyond the double exponents.
int FloorLog10OfPowerOfTwo(int b) { return (b * 78913) >> 18; }

}  // namespace

Extended PowerOfTen(int k) { return kPowersOfTen[k - kLowestTablePowerOfTen]; }

namespace {

// Exact for doubles: each is an extended value, so none lies strictly between
// 10^k and its nearest one, and none equals an inexact rounded power.
// With 2^b <= magnitude < 2^(b+1) and e0 = floor(b log10 2) + 1, the
// exponent is e0 or e0 + 1: one comparison with the rounded 10^e0 decides.
// The magnitude is widened only after the power is fetched: a long double
// kept across a call goes through memory, where its reload stalls.
template <typename Real>
int DecimalExponentOf(Real magnitude) {
  const int lower = FloorLog10OfPowerOfTwo(BinaryExponent(magnitude)) + 1;
  const Extended power = PowerOfTen(lower);
  return static_cast<Extended>(magnitude) >= power ? lower + 1 : lower;
}

}  // namespace

int DecimalExponent(float magnitude) { return DecimalExponentOf(magnitude); }

int DecimalExponent(double magnitude) { return DecimalExponentOf(magnitude); }

}  // namespace kestrum::real_format_detail
