#include "numeric/wide_integer.h"

namespace kestrum {
namespace {

constexpr uint64_t kDigitBase = uint64_t{1} << 32;
constexpr uint64_t kDigitMask = kDigitBase - 1;

// One 32-bit digit of the quotient of (rest * 2^32 + digit) by divisor, whose
// top 32 bits are divisor_high (Knuth's algorithm D, two digits at a time).
uint64_t QuotientDigit(uint64_t rest, uint64_t digit, uint64_t divisor, uint64_t divisor_high) {
  const uint64_t divisor_low = divisor & kDigitMask;
  uint64_t q = rest / divisor_high;
  uint64_t r = rest - q * divisor_high;
  while (q >= kDigitBase || q * divisor_low > ((r << 32) | digit)) {
    --q;
    r += divisor_high;
    if (r >= kDigitBase) break;
  }
  return q;
}

}  // namespace

Quotient Divide(Wide dividend, uint64_t divisor) {
  const uint64_t divisor_high = divisor >> 32;
  const uint64_t digit1 = dividend.low >> 32;
  const uint64_t digit0 = dividend.low & kDigitMask;
  const uint64_t q1 = QuotientDigit(dividend.high, digit1, divisor, divisor_high);
  // Below the divisor, so exact modulo 2^64.
  const uint64_t rest = (dividend.high << 32) + digit1 - q1 * divisor;
  const uint64_t q0 = QuotientDigit(rest, digit0, divisor, divisor_high);
  const uint64_t remainder = (rest << 32) + digit0 - q0 * divisor;
  return {(q1 << 32) | q0, remainder};
}

}  // namespace kestrum
