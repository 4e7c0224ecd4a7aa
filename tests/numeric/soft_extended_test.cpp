// The software type against the x87 itself, where long double is the x87's
// format: random and edge operands, bit for bit.
#include "numeric/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>

#if LDBL_MANT_DIG == 64

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iomanip>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/powers_of_ten_table.h"

namespace kestrum {
namespace {

constexpr int kCases = 1 << 20;
constexpr int kReportedFailures = 5;

long double Hardware(SoftExtended x) {
  long double out = 0;
  const uint64_t significand = x.significand();
  const uint16_t sign_exponent = x.sign_exponent();
  std::memcpy(&out, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&out) + 8, &sign_exponent, sizeof sign_exponent);
  return out;
}

SoftExtended Soft(long double x) {
  uint64_t significand = 0;
  uint16_t sign_exponent = 0;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + 8, sizeof sign_exponent);
  return SoftExtended::FromBits(sign_exponent, significand);
}

bool SameBits(SoftExtended a, SoftExtended b) {
  return a.sign_exponent() == b.sign_exponent() && a.significand() == b.significand();
}

std::string Hex(SoftExtended x) {
  std::ostringstream out;
  out << std::hex << std::setfill('0') << std::setw(4) << x.sign_exponent() << ':' << std::setw(16)
      << x.significand();
  return out.str();
}

// Zeros, the ends of the subnormal and normal ranges, infinities, NaNs,
// and the float and double edges, each with both signs.
const std::vector<SoftExtended>& SpecialValues() {
  static const std::vector<SoftExtended> values = [] {
    std::vector<SoftExtended> out;
    const auto add = [&out](uint16_t sign_exponent, uint64_t significand) {
      out.push_back(SoftExtended::FromBits(sign_exponent, significand));
      out.push_back(SoftExtended::FromBits(sign_exponent | SoftExtended::kSignBit, significand));
    };
    add(0, 0);                               // zero
    add(0, 1);                               // smallest subnormal
    add(0, ~uint64_t{0} >> 1);               // largest subnormal
    add(1, SoftExtended::kIntegerBit);       // smallest normal
    add(0x7FFE, ~uint64_t{0});               // largest finite
    add(0x7FFF, SoftExtended::kIntegerBit);  // infinity
    add(0x7FFF, 0xC000000000000000);         // quiet NaN
    add(0x7FFF, 0xC000000000000001);         // quiet NaN with a payload
    add(0x7FFF, 0xA000000000000000);         // signalling NaN
    add(0x7FFF, 0xA000000000000001);         // signalling NaN with a payload
    add(0x3FFF, SoftExtended::kIntegerBit);  // one
    add(0x3FFF, ~uint64_t{0});               // just below two
    add(0x403E, SoftExtended::kIntegerBit);  // 2^63
    for (const float f : {std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(), std::numeric_limits<float>::max()}) {
      out.push_back(SoftExtended(f));
      out.push_back(SoftExtended(-f));
    }
    for (const double d :
         {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
          std::numeric_limits<double>::max(), 1e-8, 1e-16}) {
      out.push_back(SoftExtended(d));
      out.push_back(SoftExtended(-d));
    }
    return out;
  }();
  return values;
}

// Operands of every kind, in proportions that reach the rare paths: exponents
// close together (cancellation, carries), short significands (exact results
// and ties), subnormals, the ends of the range, infinities and NaN.
class Operands {
 public:
  explicit Operands(uint64_t seed) : random_(seed) {}

  SoftExtended Any() {
    switch (Below(16)) {
      case 0:
        return Edge();
      case 1:
        return Subnormal();
      case 2:
        return WithExponent(static_cast<int>(Below(4)) == 0 ? Below(64) : 32767 - 1 - Below(64));
      default:
        return WithExponent(1 + Below(32766));
    }
  }

  // Near `near`: the same exponent give or take a little, or a lot.
  SoftExtended Near(SoftExtended near) {
    if (Below(8) == 0) return Any();
    const int biased = near.sign_exponent() & 0x7FFF;
    const int offset = static_cast<int>(Below(140)) - 70;
    const int exponent = std::clamp(biased + offset, 0, 32766);
    return exponent == 0 ? Subnormal() : WithExponent(static_cast<uint64_t>(exponent));
  }

  // A scale factor within 2^70 of one, often a power of two: products and
  // quotients of it land next to the other operand, in the subnormals and
  // beyond the largest value too.
  SoftExtended NearOne() {
    const uint64_t biased = SoftExtended::kBias - 70 + Below(141);
    if (Below(4) != 0) return WithExponent(biased);
    return SoftExtended::FromBits(static_cast<uint16_t>(Sign() | biased),
                                  SoftExtended::kIntegerBit);
  }

  // A normal value with the given biased exponent and a random significand.
  SoftExtended WithExponent(uint64_t biased) {
    if (biased == 0) return Subnormal();
    return SoftExtended::FromBits(static_cast<uint16_t>(Sign() | biased),
                                  SoftExtended::kIntegerBit | Significand());
  }

  uint64_t Below(uint64_t limit) {
    return std::uniform_int_distribution<uint64_t>(0, limit - 1)(random_);
  }
  uint64_t Bits() { return random_(); }

 private:
  uint16_t Sign() { return Below(2) == 0 ? 0 : SoftExtended::kSignBit; }

  // Full, short (a few leading bits, the rest zero) or ending in a run.
  uint64_t Significand() {
    const uint64_t bits = random_() >> 1;
    switch (Below(4)) {
      case 0: {
        const int kept = 1 + static_cast<int>(Below(63));
        return bits & ~((uint64_t{1} << (63 - kept)) - 1);
      }
      case 1:
        return bits | ((uint64_t{1} << Below(63)) - 1);
      default:
        return bits;
    }
  }

  SoftExtended Subnormal() {
    const int width = 1 + static_cast<int>(Below(63));
    const uint64_t significand = (random_() >> (64 - width)) | (uint64_t{1} << (width - 1));
    return SoftExtended::FromBits(Sign(), significand);
  }

  SoftExtended Edge() {
    if (Below(2) == 0) {
      const ExtendedFields power = FieldsOf(kPowersOfTen[Below(kPowersOfTen.size())]);
      return SoftExtended::FromBits(power.sign_exponent, power.significand);
    }
    const std::vector<SoftExtended>& special = SpecialValues();
    return special[Below(special.size())];
  }

  std::mt19937_64 random_;
};

struct Operation {
  const char* name;
  const char* symbol;
  bool scales;  // a product or quotient, whose second operand is best near one
  SoftExtended (*soft)(SoftExtended, SoftExtended);
  long double (*hardware)(long double, long double);
};

void PrintTo(const Operation& op, std::ostream* out) { *out << op.symbol; }

const Operation kOperations[] = {
    {"Sum", "+", false, [](SoftExtended a, SoftExtended b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"Difference", "-", false, [](SoftExtended a, SoftExtended b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"Product", "*", true, [](SoftExtended a, SoftExtended b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"Quotient", "/", true, [](SoftExtended a, SoftExtended b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
};

class Arithmetic : public testing::TestWithParam<Operation> {};

TEST_P(Arithmetic, MatchesTheX87) {
  const Operation& op = GetParam();
  Operands operands(std::hash<std::string>{}(op.name));
  int failures = 0;
  for (int i = 0; i < kCases && failures < kReportedFailures; ++i) {
    const SoftExtended a = operands.Any();
    const SoftExtended b =
        op.scales && operands.Below(2) == 0 ? operands.NearOne() : operands.Near(a);
    const SoftExtended soft = op.soft(a, b);
    const SoftExtended hardware = Soft(op.hardware(Hardware(a), Hardware(b)));
    if (!SameBits(soft, hardware)) {
      ++failures;
      ADD_FAILURE() << Hex(a) << ' ' << op.symbol << ' ' << Hex(b) << " gives " << Hex(soft)
                    << ", the x87 " << Hex(hardware);
    }
  }
}

TEST_P(Arithmetic, MatchesTheX87OnEveryPairOfSpecialValues) {
  const Operation& op = GetParam();
  for (const SoftExtended a : SpecialValues()) {
    for (const SoftExtended b : SpecialValues()) {
      const SoftExtended hardware = Soft(op.hardware(Hardware(a), Hardware(b)));
      EXPECT_TRUE(SameBits(op.soft(a, b), hardware)) << Hex(a) << ' ' << op.symbol << ' ' << Hex(b);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, Arithmetic, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<Operation>& info) {
                           return std::string(info.param.name);
                         });

TEST(SoftExtendedComparison, MatchesTheX87) {
  Operands operands(1);
  int failures = 0;
  for (int i = 0; i < kCases && failures < kReportedFailures; ++i) {
    const SoftExtended a = operands.Any();
    // Equal values, by bits or as zeros of either sign, come up often too.
    SoftExtended b = operands.Near(a);
    if (operands.Below(8) == 0) b = a;
    const long double x = Hardware(a);
    const long double y = Hardware(b);
    const bool soft[] = {a<b, a <= b, a == b, a != b, a >= b, a> b};
    const bool hardware[] = {x<y, x <= y, x == y, x != y, x >= y, x> y};
    if (!std::equal(std::begin(soft), std::end(soft), std::begin(hardware))) {
      ++failures;
      ADD_FAILURE() << Hex(a) << " against " << Hex(b);
    }
  }
}

// Random bits, which reach every kind of float and double; the edges come up
// among the operands of the other tests.
TEST(SoftExtendedConversion, FromFloatAndDoubleMatchesTheX87) {
  Operands operands(2);
  int failures = 0;
  for (int i = 0; i < kCases && failures < kReportedFailures; ++i) {
    const uint64_t bits = operands.Bits();
    const auto f = std::bit_cast<float>(static_cast<uint32_t>(bits));
    const auto d = std::bit_cast<double>(bits);
    if (!SameBits(SoftExtended(f), Soft(f)) || !SameBits(SoftExtended(d), Soft(d))) {
      ++failures;
      ADD_FAILURE() << std::hex << bits;
    }
  }
}

TEST(SoftExtendedConversion, FromIntegersMatchesTheX87) {
  Operands operands(3);
  int failures = 0;
  for (int i = 0; i < kCases && failures < kReportedFailures; ++i) {
    // Any width of magnitude, so that small integers come up as often as huge.
    const uint64_t bits = operands.Bits() >> operands.Below(64);
    const auto as_int32 = static_cast<int32_t>(bits);
    const auto as_int64 = static_cast<int64_t>(operands.Below(2) == 0 ? bits : 0 - bits);
    const auto as_size = static_cast<std::size_t>(bits);
    const bool same = SameBits(SoftExtended(as_int32), Soft(as_int32)) &&
                      SameBits(SoftExtended(as_int64), Soft(as_int64)) &&
                      SameBits(SoftExtended(bits), Soft(bits)) &&
                      SameBits(SoftExtended(as_size), Soft(as_size));
    if (!same) {
      ++failures;
      ADD_FAILURE() << std::hex << bits;
    }
  }
  for (const int64_t edge : {std::numeric_limits<int64_t>::min(), int64_t{-1}, int64_t{0}}) {
    EXPECT_TRUE(SameBits(SoftExtended(edge), Soft(edge))) << edge;
  }
  const uint64_t highest = std::numeric_limits<uint64_t>::max();
  EXPECT_TRUE(SameBits(SoftExtended(highest), Soft(highest)));
}

// Exponents around each format's range, for its subnormals, its overflow and
// the ties of the rounding.
TEST(SoftExtendedConversion, ToFloatAndDoubleMatchesTheX87) {
  Operands operands(4);
  int failures = 0;
  for (int i = 0; i < kCases && failures < kReportedFailures; ++i) {
    const bool to_float = operands.Below(2) == 0;
    const int low = to_float ? -160 : -1100;
    const int high = to_float ? 140 : 1040;
    const int exponent = low + static_cast<int>(operands.Below(static_cast<uint64_t>(high - low)));
    SoftExtended x = operands.WithExponent(static_cast<uint64_t>(exponent + SoftExtended::kBias));
    if (operands.Below(16) == 0) x = operands.Any();
    const long double h = Hardware(x);
    const bool same = to_float ? std::bit_cast<uint32_t>(static_cast<float>(x)) ==
                                     std::bit_cast<uint32_t>(static_cast<float>(h))
                               : std::bit_cast<uint64_t>(static_cast<double>(x)) ==
                                     std::bit_cast<uint64_t>(static_cast<double>(h));
    if (!same) {
      ++failures;
      ADD_FAILURE() << Hex(x) << (to_float ? " to float" : " to double");
    }
  }
}

TEST(SoftExtendedConversion, ToIntegersTruncatesAsTheX87) {
  Operands operands(5);
  int failures = 0;
  for (int i = 0; i < kCases && failures < kReportedFailures; ++i) {
    const int exponent = static_cast<int>(operands.Below(80)) - 16;  // from tiny to 2^64
    SoftExtended x = operands.WithExponent(static_cast<uint64_t>(exponent + SoftExtended::kBias));
    const long double h = Hardware(x);
    bool same = true;
    if (exponent < 63) same = static_cast<int64_t>(x) == static_cast<int64_t>(h);
    if (exponent < 31) same = same && static_cast<int32_t>(x) == static_cast<int32_t>(h);
    if (h >= 0)
      same = same && static_cast<uint64_t>(x) == static_cast<uint64_t>(h) &&
             static_cast<std::size_t>(x) == static_cast<std::size_t>(h);
    if (!same) {
      ++failures;
      ADD_FAILURE() << Hex(x);
    }
  }
}

SoftExtended PowerOfTen(int k) {
  const ExtendedFields power = FieldsOf(kPowersOfTen[k - kLowestTablePowerOfTen]);
  return SoftExtended::FromBits(power.sign_exponent, power.significand);
}

// The real format's step: a float or a double times the power of ten that
// brings it to about 18 digits, rounded to an integer.
TEST(SoftExtendedRounding, ScalesByPowersOfTenAsTheX87) {
  Operands operands(7);
  int failures = 0;
  for (int i = 0; i < kCases && failures < kReportedFailures; ++i) {
    const uint64_t bits = operands.Bits() >> 1;  // positive
    const double value = i % 2 == 0 ? std::bit_cast<float>(static_cast<uint32_t>(bits >> 32))
                                    : std::bit_cast<double>(bits);
    if (!std::isfinite(value) || value == 0) continue;
    const int k = 17 - static_cast<int>(std::floor(std::log10(value))) +
                  static_cast<int>(operands.Below(3)) - 1;
    if (k < kLowestTablePowerOfTen || k > kHighestTablePowerOfTen) continue;
    const SoftExtended soft = SoftExtended(value) * PowerOfTen(k);
    const long double hardware = static_cast<long double>(value) * Hardware(PowerOfTen(k));
    bool same = SameBits(soft, Soft(hardware));
    if (hardware < 0x1p63L) {
      constexpr long double kTwoTo63 = 0x1p63L;
      same =
          same && soft.RoundToUint64() == static_cast<uint64_t>((hardware + kTwoTo63) - kTwoTo63);
    }
    if (!same) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << value << " x 10^" << k;
    }
  }
}

// Against nearbyint in the default mode, on values and exact halves below 2^63.
TEST(SoftExtendedRounding, RoundsToTheNearestIntegerTiesToEven) {
  Operands operands(6);
  int failures = 0;
  for (int i = 0; i < kCases && failures < kReportedFailures; ++i) {
    const int exponent = static_cast<int>(operands.Below(66)) - 4;
    SoftExtended x = operands.WithExponent(static_cast<uint64_t>(exponent + SoftExtended::kBias));
    x = SoftExtended::FromBits(x.sign_exponent() & 0x7FFF, x.significand());
    if (operands.Below(4) == 0) x = SoftExtended(operands.Bits() >> 2) + SoftExtended(0.5);
    const long double h = Hardware(x);
    if (x.RoundToUint64() != static_cast<uint64_t>(std::nearbyint(h))) {
      ++failures;
      ADD_FAILURE() << Hex(x);
    }
  }
  EXPECT_EQ(SoftExtended(0.5).RoundToUint64(), 0u);
  EXPECT_EQ(SoftExtended(1.5).RoundToUint64(), 2u);
  EXPECT_EQ(SoftExtended(2.5).RoundToUint64(), 2u);
  EXPECT_EQ(SoftExtended(0).RoundToUint64(), 0u);
}

}  // namespace
}  // namespace kestrum

#endif  // LDBL_MANT_DIG == 64
