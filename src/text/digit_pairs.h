// The two digit characters of every number below 100: the formats write
// their digits a pair at a time.
#pragma once

#include <array>

namespace kestrum::text_detail {

inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

}  // namespace kestrum::text_detail
