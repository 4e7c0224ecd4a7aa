// The software type's conversions to the narrower formats and to integers.
#include <bit>
#include <cstdint>

#include "numeric/ieee_format.h"
#include "numeric/round_significand.h"
#include "numeric/soft_extended.h"
#include "numeric/soft_extended_parts.h"

namespace kestrum {
namespace {

using soft_extended_parts::IsInfinity;
using soft_extended_parts::IsNaN;
using soft_extended_parts::IsNegative;
using soft_extended_parts::IsZero;
using soft_extended_parts::kIntegerBit;
using soft_extended_parts::kQuietBit;
using soft_extended_parts::Normalized;
using soft_extended_parts::Parts;
using soft_extended_parts::Unpack;

// x rounded to an IEEE format of Bits with kFractionBits stored bits. A NaN
// keeps its sign and the top of its payload and stays quiet, as the x87 stores it.
template <typename Bits, int kFractionBits, int kBias>
Bits Narrow(SoftExtended x) {
  constexpr int kTotalBits = sizeof(Bits) * 8;
  constexpr Bits kExponentField = (Bits{1} << (kTotalBits - 1 - kFractionBits)) - 1;
  constexpr Bits kInfinity = kExponentField << kFractionBits;
  const Bits sign = IsNegative(x) ? Bits{1} << (kTotalBits - 1) : 0;
  if (IsNaN(x)) {
    const auto payload =
        static_cast<Bits>((x.significand() & ~kIntegerBit) >> (63 - kFractionBits));
    return sign | kInfinity | payload | static_cast<Bits>(kQuietBit >> (63 - kFractionBits));
  }
  if (IsInfinity(x)) return sign | kInfinity;
  if (IsZero(x)) return sign;
  const Parts parts = Normalized(x);
  return PackIeee<Bits, kFractionBits, kBias>(
      IsNegative(x),
      RoundSignificand({parts.significand, 0}, parts.exponent, kFractionBits + 1, 1 - kBias));
}

}  // namespace

SoftExtended::operator float() const {
  return std::bit_cast<float>(Narrow<uint32_t, 23, 127>(*this));
}

SoftExtended::operator double() const {
  return std::bit_cast<double>(Narrow<uint64_t, 52, 1023>(*this));
}

uint64_t SoftExtended::TruncatedBits() const {
  const Parts parts = Unpack(*this);
  uint64_t magnitude = 0;
  if (parts.exponent >= 64) {
    magnitude = kIntegerBit;  // out of range: the x87's integer indefinite
  } else if (parts.exponent >= 0) {
    magnitude = parts.significand >> (63 - parts.exponent);
  }
  return parts.negative ? uint64_t{0} - magnitude : magnitude;
}

uint64_t SoftExtended::RoundToUint64() const {
  const Parts parts = Unpack(*this);
  if (parts.exponent < -1) return 0;  // below one half
  const int dropped = 63 - parts.exponent;
  const uint64_t kept = dropped == 64 ? 0 : parts.significand >> dropped;
  const uint64_t rest = dropped == 64 ? parts.significand : parts.significand << (64 - dropped);
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  return rest > kHalf || (rest == kHalf && (kept & 1) != 0) ? kept + 1 : kept;
}

}  // namespace kestrum
