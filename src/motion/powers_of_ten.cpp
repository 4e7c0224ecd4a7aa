#include "motion/powers_of_ten.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

namespace kestrum::real_format_detail {
namespace {

constexpr int kPowerCount = kMaxPowerOfTen - kMinPowerOfTen + 1;
using PowerTable = std::array<long double, kPowerCount>;

// from_chars rounds correctly and ignores the C locale.
PowerTable BuildTable() {
  PowerTable table{};
  for (int k = kMinPowerOfTen; k <= kMaxPowerOfTen; ++k) {
    const std::string text = "1e" + std::to_string(k);
    std::from_chars(text.data(), text.data() + text.size(), table[k - kMinPowerOfTen]);
  }
  return table;
}

const PowerTable& Table() {
  static const PowerTable table = BuildTable();
  return table;
}

// ilogb of a positive finite float, read from its bits.
int BinaryExponent(float magnitude) {
  constexpr int kBias = 127;
  constexpr int kLowestSubnormalExponent = -149;  // the float 1 bit times 2^-149
  const auto bits = std::bit_cast<uint32_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 23);
  if (biased != 0) return biased - kBias;
  return static_cast<int>(std::bit_width(bits)) - 1 + kLowestSubnormalExponent;
}

// floor(b log10 2) in integer arithmetic: 78913 / 2^18 is close enough to
// log10 2 for every |b| up to 1650, far beyond the float exponents.
int FloorLog10OfPowerOfTwo(int b) { return (b * 78913) >> 18; }

}  // namespace

long double PowerOfTen(int k) { return Table()[k - kMinPowerOfTen]; }

// Exact for floats: each is a long double, so none lies strictly between 10^k
// and its nearest long double, and none equals an inexact rounded power.
// With 2^b <= magnitude < 2^(b+1) and e0 = floor(b log10 2) + 1, the
// exponent is e0 or e0 + 1: one comparison with the rounded 10^e0 decides.
int DecimalExponent(float magnitude) {
  const int binary = BinaryExponent(magnitude);
  const int lower = FloorLog10OfPowerOfTwo(binary) + 1;
  const long double power = PowerOfTen(lower);
  return static_cast<long double>(magnitude) >= power ? lower + 1 : lower;
}

}  // namespace kestrum::real_format_detail
