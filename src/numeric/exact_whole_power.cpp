#include "numeric/exact_whole_power.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "numeric/ieee_format.h"
#include "numeric/round_significand.h"
#include "numeric/wide_integer.h"

namespace kestrum {
namespace {

// An unsigned integer in 32-bit digits, least significant first, with no
// leading zero digit.
using Digits = std::vector<uint32_t>;

Digits Product(const Digits& a, const Digits& b) {
  Digits out(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    uint64_t carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const uint64_t t = uint64_t{a[i]} * b[j] + out[i + j] + carry;
      out[i + j] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    out[i + b.size()] = static_cast<uint32_t>(carry);
  }
  while (out.back() == 0) out.pop_back();
  return out;
}

Digits Power(uint64_t base, int exponent) {
  Digits result{1};
  Digits square{static_cast<uint32_t>(base)};
  if (base >> 32 != 0) square.push_back(static_cast<uint32_t>(base >> 32));
  for (auto rest = static_cast<unsigned>(exponent);; rest >>= 1) {
    if ((rest & 1) != 0) result = Product(result, square);
    if (rest <= 1) return result;
    square = Product(square, square);
  }
}

int BitLength(const Digits& x) {
  return static_cast<int>(32 * x.size()) - std::countl_zero(x.back());
}

// The top 128 bits of x, its top bit at the top; the bits below are ORed
// into the lowest, which is all rounding asks of them.
Wide TopBits(const Digits& x) {
  const int length = BitLength(x);
  Wide top{0, 0};
  bool sticky = false;
  for (int bit = length - 1; bit >= 0; --bit) {
    const bool set = ((x[bit / 32] >> (bit % 32)) & 1) != 0;
    const int position = 127 - (length - 1 - bit);
    if (position < 0) {
      sticky = sticky || set;
    } else if (set && position >= 64) {
      top.high |= uint64_t{1} << (position - 64);
    } else if (set) {
      top.low |= uint64_t{1} << position;
    }
  }
  if (sticky) top.low |= 1;
  return top;
}

}  // namespace

double ExactWholePower(double base, int exponent) {
  // base = odd x 2^scale.
  const auto bits = std::bit_cast<uint64_t>(base);
  const auto biased = static_cast<int>(bits >> 52);
  uint64_t odd = bits & ((uint64_t{1} << 52) - 1);
  int scale = -1074;
  if (biased != 0) {
    odd |= uint64_t{1} << 52;
    scale = biased - 1075;
  }
  const int trailing = std::countr_zero(odd);
  odd >>= trailing;
  scale += trailing;
  const Digits power = Power(odd, exponent);
  // The exponent of the power's top bit.
  const int top_exponent = BitLength(power) - 1 + scale * exponent;
  const Rounded rounded = RoundSignificand(TopBits(power), top_exponent, 53, -1022);
  return std::bit_cast<double>(PackIeee<uint64_t, 52, 1023>(false, rounded));
}

}  // namespace kestrum
