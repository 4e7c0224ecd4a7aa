#include "scan/token_matcher.h"

namespace kestrum::scan_detail {

namespace {

constexpr int32_t NoMatch = -1;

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
      whitespace_(input, Whitespace),
      identifier_(input, IdentifierBody),
      leadingDigits_(input, Digit),
      fractionDigits_(input, Digit),
      exponentDigits_(input, Digit) {}

// The kinds begin with disjoint sets of characters, so the first character
// leaves one candidate, or the three number kinds, which are tried in order.
// A run is accepted only when a follower ends it.
Match TokenMatcher::At(int32_t p) {
  const unsigned char c = input_.At(p);
  if (IsClass(c, Whitespace)) return AcceptedOrNone(MatchKind::Whitespace, p, whitespace_.From(p));
  if (IsClass(c, Letter)) return AcceptedOrNone(MatchKind::Identifier, p, identifier_.From(p + 1));
  if (IsClass(c, OperatorChar)) return {MatchKind::Operator, p + 1};
  if (IsClass(c, Digit) || c == '.') return MatchNumber(p);
  return {MatchKind::None, p};
}

Match TokenMatcher::AcceptedOrNone(MatchKind kind, int32_t p, int32_t end) const {
  return IsAccepted(end) ? Match{kind, end} : Match{MatchKind::None, p};
}

// The mantissa is digits with an optional point and more digits, or a point
// and at least one digit; it has a point exactly when it reaches beyond its
// leading digits.
Match TokenMatcher::MatchNumber(int32_t p) {
  int32_t leadingEnd = p;
  int32_t mantissaEnd = p;
  if (input_.At(p) == '.') {
    if (!input_.Is(p + 1, Digit)) return {MatchKind::None, p};
    mantissaEnd = leadingDigits_.From(p + 1);
  } else {
    leadingEnd = leadingDigits_.From(p);
    mantissaEnd = input_.At(leadingEnd) == '.' ? fractionDigits_.From(leadingEnd + 1) : leadingEnd;
  }
  if (const int32_t end = ExponentEnd(mantissaEnd); end != NoMatch && IsAccepted(end)) {
    return {MatchKind::Exponent, end};
  }
  if (mantissaEnd != leadingEnd && IsAccepted(mantissaEnd)) {
    return {MatchKind::Decimal, mantissaEnd};
  }
  if (leadingEnd != p && IsAccepted(leadingEnd)) return {MatchKind::Integer, leadingEnd};
  return {MatchKind::None, p};
}

// E or e, an optional sign, then at least one digit.
int32_t TokenMatcher::ExponentEnd(int32_t mantissaEnd) {
  const unsigned char e = input_.At(mantissaEnd);
  if (e != 'e' && e != 'E') return NoMatch;
  int32_t digits = mantissaEnd + 1;
  if (input_.At(digits) == '+' || input_.At(digits) == '-') ++digits;
  return input_.Is(digits, Digit) ? exponentDigits_.From(digits) : NoMatch;
}

}  // namespace kestrum::scan_detail
