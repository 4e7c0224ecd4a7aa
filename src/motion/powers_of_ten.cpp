#include "motion/powers_of_ten.h"

#include <array>
#include <charconv>
#include <cmath>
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

}  // namespace

long double PowerOfTen(int k) { return Table()[k - kMinPowerOfTen]; }

// Exact for floats: each is a long double, so none lies strictly between 10^k
// and its nearest long double, and none equals an inexact rounded power.
// With 2^b <= magnitude < 2^(b+1) and e0 = floor(b log10 2) + 1, the
// exponent is e0 or e0 + 1: one comparison with the rounded 10^e0 decides.
int DecimalExponent(long double magnitude) {
  constexpr long double kLog10Of2 = 0.301029995663981195213738894724493027L;
  const int binary = std::ilogb(magnitude);
  const int lower = static_cast<int>(std::floor(binary * kLog10Of2)) + 1;
  return magnitude >= PowerOfTen(lower) ? lower + 1 : lower;
}

}  // namespace kestrum::real_format_detail
