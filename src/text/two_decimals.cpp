#include "text/two_decimals.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace kestrum {
namespace {

constexpr int kMantissaBits = 52;
constexpr uint64_t kMantissaMask = (uint64_t{1} << kMantissaBits) - 1;
constexpr int kExponentBias = 1075;  // value = mantissa x 2^(exponent - bias)
constexpr int kSubnormalExponent = 1;  // a zero exponent field scales as this one
constexpr int kWordBits = 64;

// Magnitudes below 2^53 have biased exponents up to this one. Larger ones,
// infinities and NaN are left to to_chars.
constexpr int kLargestFastExponent = kExponentBias;

// Room for the digits of any uint64_t, of which the whole part uses 16.
constexpr int kWholeRoom = 20;

// mantissa x 100 / 2^shift rounded to the nearest whole number, ties to even.
// The product stays below 2^60, so a shift of 63 or more leaves less than a half.
uint64_t RoundedHundredths(uint64_t mantissa, int shift) {
  const uint64_t scaled = mantissa * 100;
  if (shift == 0) return scaled;
  if (shift >= kWordBits - 1) return 0;
  const uint64_t whole = scaled >> shift;
  const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  // Without a branch: whether a drawing's value rounds up is a coin toss.
  const uint64_t up = uint64_t{rest > half} | (uint64_t{rest == half} & whole);
  return whole + (up & 1);
}

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The two digit characters of value < 100 as they lie in memory.
uint32_t PairOf(uint64_t value) {
  uint16_t pair = 0;
  std::memcpy(&pair, &kDigitPairs[2 * value], 2);
  return pair;
}

// A drawing's numbers keep below 10^4, whose digits are written without a
// branch on their count: four digits built in a register, the leading zeros
// shifted out, stored at once; the bytes past the last digit are written over
// after. Larger ones go to to_chars.
char* WriteHundredths(char* out, uint64_t hundredths) {
  const uint64_t whole = hundredths / 100;
  const auto cents = static_cast<unsigned>(hundredths % 100);
  constexpr uint64_t kFourDigits = 10000;
  if (whole < kFourDigits) {
    const int count = 1 + int{whole >= 10} + int{whole >= 100} + int{whole >= 1000};
    const int skipped_bits = 8 * (4 - count);
    uint32_t digits = 0;
    if constexpr (std::endian::native == std::endian::little) {
      digits = (PairOf(whole / 100) | PairOf(whole % 100) << 16) >> skipped_bits;
    } else {
      digits = (PairOf(whole / 100) << 16 | PairOf(whole % 100)) << skipped_bits;
    }
    std::memcpy(out, &digits, 4);
    out += count;
  } else {
    out = std::to_chars(out, out + kWholeRoom, whole).ptr;
  }
  out[0] = '.';
  std::memcpy(out + 1, &kDigitPairs[2 * cents], 2);
  return out + 3;
}

}  // namespace

char* WriteTwoDecimals(char* out, double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  const int exponent = static_cast<int>((bits >> kMantissaBits) & 0x7FF);
  if (exponent > kLargestFastExponent) {
    return std::to_chars(out, out + kMaxTwoDecimalsChars, value, std::chars_format::fixed, 2).ptr;
  }
  const uint64_t fraction = bits & kMantissaMask;
  const uint64_t mantissa = exponent == 0 ? fraction : fraction | (kMantissaMask + 1);
  const int shift = kExponentBias - (exponent == 0 ? kSubnormalExponent : exponent);
  *out = '-';
  out += bits >> 63;
  return WriteHundredths(out, RoundedHundredths(mantissa, shift));
}

}  // namespace kestrum
