#include "text/real_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numeric/extended.h"
#include "text/digit_pairs.h"
#include "text/powers_of_ten.h"

namespace kestrum {
namespace {

using real_format_detail::DecimalExponent;
using real_format_detail::PowerOfTen;

constexpr int kScaledDigits = 18;
constexpr int kShownDigits = 15;
constexpr uint64_t kCutDivisor = 1000;              // down to 15 shown digits
constexpr uint64_t kShownLimit = 1000000000000000;  // 10^15
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;

// Digits are copied in whole blocks of this size, of which the run's own are
// kept: a copy of a fixed size is two moves, one of any other size a call.
constexpr int kDigitBlock = 16;

// Value = 0.digits x 10^exponent; digits has no trailing zeros. The padding
// lets a block be copied from any digit on.
struct Decimal {
  char digits[kShownDigits + kDigitBlock];
  int size;
  int exponent;
};

using text_detail::kDigitPairs;

// The digits of value < 100, then of value < 10^4, with a leading zero.
void WritePair(char* out, uint32_t value) { std::memcpy(out, &kDigitPairs[2 * value], 2); }
void WriteFour(char* out, uint32_t value) {
  WritePair(out, value / 100);
  WritePair(out + 2, value % 100);
}

// The digits of 10^14 <= value < 10^15, most significant first, in pieces
// that need few divisions: 1 + 2 + 4 digits above 10^8, 4 + 4 below.
void WriteShownDigits(uint64_t value, char* out) {
  constexpr uint64_t kLowPart = 100000000;  // 10^8
  const auto high = static_cast<uint32_t>(value / kLowPart);
  const auto low = static_cast<uint32_t>(value % kLowPart);
  out[0] = static_cast<char>('0' + high / 1000000);
  WritePair(out + 1, high / 10000 % 100);
  WriteFour(out + 3, high % 10000);
  WriteFour(out + 7, low / 10000);
  WriteFour(out + 11, low % 10000);
}

template <typename Real>
Decimal Decompose(Real magnitude) {
  int exponent = DecimalExponent(magnitude);
  // 18 digits, or 10^18 for a double just below a power of ten (no float
  // lies that close), which the carry below turns into "1".
  const Extended scale = PowerOfTen(kScaledDigits - exponent);
  const uint64_t digits18 = RoundToUint64(static_cast<Extended>(magnitude) * scale);
  uint64_t digits15 = digits18 / kCutDivisor;
  if (digits18 % kCutDivisor >= kCutDivisor / 2) ++digits15;
  if (digits15 == kShownLimit) {  // carried through all fifteen nines
    digits15 /= 10;
    ++exponent;
  }
  Decimal decimal{};
  WriteShownDigits(digits15, decimal.digits);
  decimal.size = kShownDigits;
  while (decimal.digits[decimal.size - 1] == '0') --decimal.size;  // the first digit is not 0
  decimal.exponent = exponent;
  return decimal;
}

// The text of one number, written where the caller wants it: a sign, 15
// digits, a separator and three zeros, or "E-324", fit in kMaxRealChars.
class RealText {
 public:
  explicit RealText(char* out) : end_(out) {}
  void Put(char c) { *end_++ = c; }
  // No run of digits begins more than 16 characters in (a sign, 14 digits
  // and the separator), so the block stays inside the kMaxRealChars of room.
  void PutDigits(const char* from, int count) {
    std::memcpy(end_, from, kDigitBlock);
    end_ += count;
  }
  void PutZeros(int count) {
    for (int i = 0; i < count; ++i) Put('0');
  }
  void PutInt(int value) { end_ = std::to_chars(end_, end_ + kMaxIntChars, value).ptr; }
  char* end() const { return end_; }

 private:
  char* end_;
};

void PutFixed(RealText& text, const Decimal& decimal, char separator) {
  if (decimal.exponent <= 0) {
    text.Put('0');
    text.Put(separator);
    text.PutZeros(-decimal.exponent);
    text.PutDigits(decimal.digits, decimal.size);
    return;
  }
  const int whole = decimal.exponent;
  if (decimal.size <= whole) {
    text.PutDigits(decimal.digits, decimal.size);
    text.PutZeros(whole - decimal.size);
    return;
  }
  text.PutDigits(decimal.digits, whole);
  text.Put(separator);
  text.PutDigits(decimal.digits + whole, decimal.size - whole);
}

void PutScientific(RealText& text, const Decimal& decimal, char separator) {
  text.Put(decimal.digits[0]);
  if (decimal.size > 1) {
    text.Put(separator);
    text.PutDigits(decimal.digits + 1, decimal.size - 1);
  }
  text.Put('E');
  text.PutInt(decimal.exponent - 1);
}

char* CopyWord(char* out, std::string_view word) {
  std::memcpy(out, word.data(), word.size());
  return out + word.size();
}

template <typename Real>
char* WriteInGeneralFormat(char* out, Real value, char separator) {
  if (std::isnan(value)) return CopyWord(out, "NAN");
  if (std::isinf(value)) return CopyWord(out, value < 0 ? "-INF" : "INF");
  if (value == 0) return CopyWord(out, "0");
  RealText text(out);
  if (value < 0) text.Put('-');
  const Decimal decimal = Decompose(std::fabs(value));
  if (decimal.exponent >= kLowestFixedExponent && decimal.exponent <= kHighestFixedExponent) {
    PutFixed(text, decimal, separator);
  } else {
    PutScientific(text, decimal, separator);
  }
  return text.end();
}

template <typename Real>
void AppendInGeneralFormat(std::string& out, Real value, char separator) {
  char text[kMaxRealChars];
  out.append(text, WriteInGeneralFormat(text, value, separator));
}

}  // namespace

char* WriteReal(char* out, float value, char separator) {
  return WriteInGeneralFormat(out, value, separator);
}

// A whole number below 10^15 comes out of the procedure as its own digits
// in fixed notation; whole positions and their differences are most of the
// numbers a table or a JSON line holds.
char* WriteReal(char* out, double value, char separator) {
  constexpr double kAllDigitsShown = 1e15;
  if (std::fabs(value) < kAllDigitsShown && value == std::trunc(value)) {
    return std::to_chars(out, out + kMaxRealChars, static_cast<int64_t>(value)).ptr;
  }
  return WriteInGeneralFormat(out, value, separator);
}

void AppendReal(std::string& out, float value, char separator) {
  AppendInGeneralFormat(out, value, separator);
}

void AppendReal(std::string& out, double value, char separator) {
  AppendInGeneralFormat(out, value, separator);
}

std::string FormatReal(float value, char separator) {
  std::string out;
  AppendReal(out, value, separator);
  return out;
}

std::string FormatReal(double value, char separator) {
  std::string out;
  AppendReal(out, value, separator);
  return out;
}

std::string FormatInt(int32_t value) {
  std::string out;
  AppendInt(out, value);
  return out;
}

char* WriteInt(char* out, int32_t value) {
  return std::to_chars(out, out + kMaxIntChars, value).ptr;
}

void AppendInt(std::string& out, int32_t value) {
  char digits[kMaxIntChars];
  out.append(digits, WriteInt(digits, value));
}

}  // namespace kestrum
