#include "scan/token_matcher.h"

namespace kestrum::scan_detail {

namespace {

constexpr int32_t kNoMatch = -1;

}  // namespace

int32_t RunEnd::From(int32_t i) {
  if (i < start_ || i >= end_) {
    start_ = i;
    end_ = input_.EndOfRun(i, class_);
  }
  return end_;
}

TokenMatcher::TokenMatcher(const ScanInput& input)
    : input_(input),
      identifier_(input, kIdentifierBody),
      leading_digits_(input, kDigit),
      fraction_digits_(input, kDigit),
      exponent_digits_(input, kDigit) {}

// The kinds begin with disjoint sets of characters, so the first character
// leaves one candidate, or the three number kinds, which are tried in order.
// A run is accepted only when a follower ends it.
Match TokenMatcher::At(int32_t p) {
  const unsigned char c = input_.At(p);
  if (IsClass(c, kWhitespace)) {
    const int32_t end = input_.EndOfRun(p, kWhitespace);
    return {IsAccepted(end) ? MatchKind::kWhitespace : MatchKind::kNone, end};
  }
  if (IsClass(c, kLetter)) return MatchIdentifier(p);
  if (IsClass(c, kOperatorChar)) return {MatchKind::kOperator, p + 1};
  if (IsClass(c, kDigit) || c == '.') return MatchNumber(p);
  return {MatchKind::kNone, input_.EndOfRun(p, kStartsNoToken)};
}

// A later start among the letters reads the same identifier; one at a digit
// of the identifier's body may begin a number, so a failure skips the letters
// alone.
Match TokenMatcher::MatchIdentifier(int32_t p) {
  const int32_t letters_end = input_.EndOfRun(p, kLetter);
  const int32_t end =
      input_.Is(letters_end, kIdentifierBody) ? identifier_.From(letters_end) : letters_end;
  if (IsAccepted(end)) return {MatchKind::kIdentifier, end};
  return {MatchKind::kNone, letters_end};
}

// The mantissa is digits with an optional point and more digits, or a point
// and at least one digit; it has a point exactly when it reaches beyond its
// leading digits. From any start among the leading digits the same three
// attempts are made on the same characters after them.
Match TokenMatcher::MatchNumber(int32_t p) {
  int32_t leading_end = p;
  int32_t mantissa_end = p;
  if (input_.At(p) == '.') {
    if (!input_.Is(p + 1, kDigit)) return {MatchKind::kNone, p + 1};
    mantissa_end = leading_digits_.From(p + 1);
  } else {
    leading_end = leading_digits_.From(p);
    mantissa_end =
        input_.At(leading_end) == '.' ? fraction_digits_.From(leading_end + 1) : leading_end;
  }
  if (const int32_t end = ExponentEnd(mantissa_end); end != kNoMatch && IsAccepted(end)) {
    return {MatchKind::kExponent, end};
  }
  if (mantissa_end != leading_end && IsAccepted(mantissa_end)) {
    return {MatchKind::kDecimal, mantissa_end};
  }
  if (leading_end == p) return {MatchKind::kNone, p + 1};
  return {IsAccepted(leading_end) ? MatchKind::kInteger : MatchKind::kNone, leading_end};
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
