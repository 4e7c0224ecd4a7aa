#include "numeric/round_significand.h"

namespace kestrum {

Rounded RoundSignificand(Wide value, int exponent, int precision, int min_exponent) {
  int dropped = 64 - precision;
  if (exponent < min_exponent) {  // subnormal: fewer bits, at the lowest exponent
    dropped += min_exponent - exponent;
    exponent = min_exponent;
  }
  // The kept bits land in high; low's top bit is then the first bit dropped.
  const Wide shifted = ShiftRightJamming(value, dropped);
  uint64_t kept = shifted.high;
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  if (shifted.low > kHalf || (shifted.low == kHalf && (kept & 1) != 0)) {
    const uint64_t all_ones = precision == 64 ? ~uint64_t{0} : (uint64_t{1} << precision) - 1;
    if (kept == all_ones) {  // carried into a new leading bit
      kept = uint64_t{1} << (precision - 1);
      ++exponent;
    } else {
      ++kept;
    }
  }
  return {kept, exponent};
}

}  // namespace kestrum
