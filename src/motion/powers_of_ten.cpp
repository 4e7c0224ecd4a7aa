#include "motion/powers_of_ten.h"

#include <algorithm>
#include <array>
#include <charconv>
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
int DecimalExponent(long double magnitude) {
  const PowerTable& table = Table();
  const auto above = std::upper_bound(table.begin(), table.end(), magnitude);
  return static_cast<int>(above - table.begin()) + kMinPowerOfTen;
}

}  // namespace kestrum::real_format_detail
