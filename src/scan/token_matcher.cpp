#include "scan/token_matcher.h"

namespace kestrum::scan_detail {

namespace {

constexpr int32_t kNoMatch = -1;

}  // namespace

int32_t RunEnd::From(int32_t i) {
  if (i < start_ || i >= end_) {
    start_ = i;
    end_ = i;
    while (input_.Is(end_, class_)) ++end_;
  }
  return end_;
}

TokenMatcher::TokenMatcher(const ScanInput& input)
    : input_(input),
      whitespace_(input, kWhitespace),
      identifier_(input, kIdentifierBody),
      leading_digits_(input, kDigit),
      fraction_digits_(input, kDigit),
      exponent_digits_(input, kDigit) {}

// The kinds begin with disjoint sets of characters, so the first character
// leaves one candidate, or the three number kinds, which are tried in order.
// A run is accepted only when a follower ends it.
Match TokenMatcher::At(int32_t p) {
  const unsigned char c = input_.At(p);
  if (IsClass(c, kWhitespace)) return AcceptedOrNone(MatchKind::kWhitespace, p, whitespace_.From(p));
  if (IsClass(c, kLetter)) return AcceptedOrNone(MatchKind::kIdentifier, p, identifier_.From(p + 1));
  if (IsClass(c, kOperatorChar)) return {MatchKind::kOperator, p + 1};
  if (IsClass(c, kDigit) || c == '.') return MatchNumber(p);
  return {MatchKind::kNone, p};
}

Match TokenMatcher::AcceptedOrNone(MatchKind kind, int32_t p, int32_t end) const {
  return IsAccepted(end) ? Match{kind, end} : Match{MatchKind::kNone, p};
}

// The mantissa is digits with an optional point and more digits, or a point
// and at least one digit; it has a point exactly when it reaches beyond its
// leading digits.
Match TokenMatcher::MatchNumber(int32_t p) {
  int32_t leading_end = p;
  int32_t mantissa_end = p;
  if (input_.At(p) == '.') {
    if (!input_.Is(p + 1, kDigit)) return {MatchKind::kNone, p};
    mantissa_end = leading_digits_.From(p + 1);
  } else {
    leading_end = leading_digits_.From(p);
    mantissa_end = input_.At(leading_end) == '.' ? fraction_digits_.From(leading_end + 1) : leading_end;
  }
  if (const int32_t end = ExponentEnd(mantissa_end); end != kNoMatch && IsAccepted(end)) {
    return {MatchKind::kExponent, end};
  }
  if (mantissa_end != leading_end && IsAccepted(mantissa_end)) {
    return {MatchKind::kDecimal, mantissa_end};
  }
  if (leading_end != p && IsAccepted(leading_end)) return {MatchKind::kInteger, leading_end};
  return {MatchKind::kNone, p};
}

// E or e, an optional sign, then at least one digit.
int32_t TokenMatcher::ExponentEnd(int32_t mantissa_end) {
  const unsigned char e = input_.At(mantissa_end);
  if (e != 'e' && e != 'E') return kNoMatch;
  int32_t digits = mantissa_end + 1;
  if (input_.At(digits) == '+' || input_.At(digits) == '-') ++digits;
  return input_.Is(digits, kDigit) ? exponent_digits_.From(digits) : kNoMatch;
}

}  // namespace kestrum::scan_detail
