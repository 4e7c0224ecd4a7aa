#include "text/two_decimals.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "text/digit_pairs.h"

namespace kestrum {
namespace {

constexpr int kMantissaBits = 52;
constexpr uint64_t kMantissaMask = (uint64_t{1} << kMantissaBits) - 1;
constexpr int kExponentBias = 1075;    // value = mantissa x 2^(exponent - bias)
constexpr int kSubnormalExponent = 1;  // a zero exponent field scales as this one
constexpr int kWordBits = 64;

// Magnitudes below 2^53 have biased exponents up to this one. Larger ones,
// infinities and NaN are left to to_chars.
constexpr int kLargestFastExponent = kExponentBias;

// Room for the digits of any uint64_t, of which the whole part uses 16.
constexpr int kWholeRoom = 20;

// mantissa x 100 / 2^shift rounded to the nearest whole number, ties to even.
// The product stays below 2^60, so a shift of 63 or more leaves less than a
// half. The bits shifted out, moved to the top of a word, are the fraction
// in 64 bits; whether it rounds up is a coin toss for a drawing's values, so
// it is added without a branch.
uint64_t RoundedHundredths(uint64_t mantissa, int shift) {
  const uint64_t scaled = mantissa * 100;
  if (shift == 0) return scaled;
  if (shift >= kWordBits - 1) return 0;
  const uint64_t whole = scaled >> shift;
  const uint64_t fraction = scaled << (kWordBits - shift);
  constexpr uint64_t kHalf = uint64_t{1} << (kWordBits - 1);
  return whole + uint64_t{fraction > kHalf} + (uint64_t{fraction == kHalf} & whole & 1);
}

using text_detail::kDigitPairs;

// The two digit characters of value < 100 as they lie in memory.
uint64_t PairOf(uint64_t value) {
  uint16_t pair = 0;
  std::memcpy(&pair, &kDigitPairs[2 * value], 2);
  return pair;
}

// A drawing's numbers stay below 10^4, so their hundredths below 10^6: six
// digits in three pairs, found with one multiplication by 2^32 / 10^4
// (rounded up, which is exact below 10^6) and two by 100 of the fraction
// left. The text is built in a register, whatever the digit count: the
// leading zeros are shifted out and the word stored at once. Larger
// values go to to_chars.
char* WriteHundredths(char* out, uint64_t hundredths) {
  constexpr uint64_t kSixDigits = 1000000;
  constexpr uint64_t kTwoTo32OverTenTo4 = 429497;
  constexpr uint64_t kFraction = 0xFFFFFFFF;
  if (hundredths >= kSixDigits) {
    out = std::to_chars(out, out + kWholeRoom, hundredths / 100).ptr;
    *out = '.';
    std::memcpy(out + 1, &kDigitPairs[2 * (hundredths % 100)], 2);
    return out + 3;
  }
  uint64_t scaled = hundredths * kTwoTo32OverTenTo4;
  const uint64_t high = PairOf(scaled >> 32);
  scaled = (scaled & kFraction) * 100;
  const uint64_t middle = PairOf(scaled >> 32);
  scaled = (scaled & kFraction) * 100;
  const uint64_t cents = PairOf(scaled >> 32);
  const int count =
      1 + int{hundredths >= 1000} + int{hundredths >= 10000} + int{hundredths >= 100000};
  const int skipped_bits = 8 * (4 - count);
  uint64_t text = 0;
  if constexpr (std::endian::native == std::endian::little) {
    text = (high | middle << 16 | uint64_t{'.'} << 32 | cents << 40) >> skipped_bits;
  } else {
    text = (high << 48 | middle << 32 | uint64_t{'.'} << 24 | cents << 8) << skipped_bits;
  }
  std::memcpy(out, &text, sizeof text);
  return out + count + 3;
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
