#include "text/powers_of_ten.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

namespace kestrum::real_format_detail {
namespace {

template <int kMin, int kMax>
using PowerTable = std::array<long double, kMax - kMin + 1>;

// from_chars rounds correctly and ignores the C locale. Never inlined: its
// loop would make every lookup save and restore six registers.
template <int kMin, int kMax>
[[gnu::noinline]] PowerTable<kMin, kMax> BuildTable() {
  PowerTable<kMin, kMax> table{};
  for (int k = kMin; k <= kMax; ++k) {
    const std::string text = "1e" + std::to_string(k);
    std::from_chars(text.data(), text.data() + text.size(), table[k - kMin]);
  }
  return table;
}

// Floats alone need few powers, and a short-lived process builds no more.
template <int kMin, int kMax>
const PowerTable<kMin, kMax>& Table() {
  static const PowerTable<kMin, kMax> table = BuildTable<kMin, kMax>();
  return table;
}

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

long double PowerOfTen(int k) {
  if (k >= kMinPowerOfTen && k <= kMaxPowerOfTen) {
    return Table<kMinPowerOfTen, kMaxPowerOfTen>()[k - kMinPowerOfTen];
  }
  return Table<kMinDoublePowerOfTen, kMaxDoublePowerOfTen>()[k - kMinDoublePowerOfTen];
}

namespace {

// Exact for doubles: each is a long double, so none lies strictly between 10^k
// and its nearest long double, and none equals an inexact rounded power.
// With 2^b <= magnitude < 2^(b+1) and e0 = floor(b log10 2) + 1, the
// exponent is e0 or e0 + 1: one comparison with the rounded 10^e0 decides.
// The magnitude is widened only after the power is fetched: a long double
// kept across a call goes through memory, where its reload stalls.
template <typename Real>
int DecimalExponentOf(Real magnitude) {
  const int lower = FloorLog10OfPowerOfTwo(BinaryExponent(magnitude)) + 1;
  const long double power = PowerOfTen(lower);
  return static_cast<long double>(magnitude) >= power ? lower + 1 : lower;
}

}  // namespace

int DecimalExponent(float magnitude) { return DecimalExponentOf(magnitude); }

int DecimalExponent(double magnitude) { return DecimalExponentOf(magnitude); }

}  // namespace kestrum::real_format_detail
