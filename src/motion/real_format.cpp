#include "motion/real_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "motion/powers_of_ten.h"

namespace kestrum {
namespace {

using real_format_detail::DecimalExponent;
using real_format_detail::PowerOfTen;

constexpr int kScaledDigits = 18;
constexpr uint64_t kCutDivisor = 1000;              // down to 15 shown digits
constexpr uint64_t kShownLimit = 1000000000000000;  // 10^15
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;

// Value = 0.digits x 10^exponent; digits has no trailing zeros.
struct Decimal {
  char buffer[20];
  std::size_t size;
  int exponent;
  std::string_view Digits() const { return {buffer, size}; }
};

Decimal Decompose(long double magnitude) {
  int exponent = DecimalExponent(magnitude);
  // Always 18 digits: no float lies close enough below a power of ten for
  // the product to round up to 10^18.
  // llrint rounds as nearbyint does in the default mode, without saving and
  // restoring the floating-point environment, and converts in the same step.
  const auto digits18 =
      static_cast<uint64_t>(std::llrint(magnitude * PowerOfTen(kScaledDigits - exponent)));
  uint64_t digits15 = digits18 / kCutDivisor;
  if (digits18 % kCutDivisor >= kCutDivisor / 2) ++digits15;
  if (digits15 == kShownLimit) {  // carried through all fifteen nines
    digits15 /= 10;
    ++exponent;
  }
  while (digits15 % 10 == 0) digits15 /= 10;
  Decimal decimal;
  char* end = std::to_chars(decimal.buffer, decimal.buffer + sizeof decimal.buffer, digits15).ptr;
  decimal.size = static_cast<std::size_t>(end - decimal.buffer);
  decimal.exponent = exponent;
  return decimal;
}

void AppendFixed(std::string& out, const Decimal& decimal, char separator) {
  const std::string_view digits = decimal.Digits();
  if (decimal.exponent <= 0) {
    out += '0';
    out += separator;
    out.append(static_cast<std::size_t>(-decimal.exponent), '0');
    out += digits;
    return;
  }
  const auto whole = static_cast<std::size_t>(decimal.exponent);
  if (digits.size() <= whole) {
    out += digits;
    out.append(whole - digits.size(), '0');
    return;
  }
  out.append(digits, 0, whole);
  out += separator;
  out.append(digits, whole);
}

void AppendScientific(std::string& out, const Decimal& decimal, char separator) {
  const std::string_view digits = decimal.Digits();
  out += digits[0];
  if (digits.size() > 1) {
    out += separator;
    out.append(digits, 1);
  }
  out += 'E';
  out += std::to_string(decimal.exponent - 1);
}

}  // namespace

void AppendReal(std::string& out, float value, char separator) {
  if (std::isnan(value)) {
    out += "NAN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-INF" : "INF";
    return;
  }
  if (value == 0) {
    out += '0';
    return;
  }
  if (value < 0) out += '-';
  const Decimal decimal = Decompose(std::fabs(static_cast<long double>(value)));
  if (decimal.exponent >= kLowestFixedExponent && decimal.exponent <= kHighestFixedExponent) {
    AppendFixed(out, decimal, separator);
  } else {
    AppendScientific(out, decimal, separator);
  }
}

std::string FormatReal(float value, char separator) {
  std::string out;
  AppendReal(out, value, separator);
  return out;
}

std::string FormatInt(int32_t value) { return std::to_string(value); }

}  // namespace kestrum
