// Finds the token that the first-match automaton accepts at a position.
#pragma once

#include <cstdint>

#include "scan/scan_input.h"

namespace kestrum::scan_detail {

// In the order in which they are tried.
enum class MatchKind { kWhitespace, kIdentifier, kOperator, kExponent, kDecimal, kInteger, kNone };

struct Match {
  MatchKind kind;
  // One past the token's last character. For None, the next start at which
  // a kind may succeed: every start before it fails as this one did.
  int32_t end;
};

// End of the maximal run of one class through a position. A run is read once
// and then answered from memory while the queries stay inside it.
class RunEnd {
 public:
  RunEnd(const ScanInput& input, CharClass cls) : input_(input), class_(cls) {}
  int32_t From(int32_t i);

 private:
  const ScanInput& input_;
  CharClass class_;
  int32_t start_ = 0;
  int32_t end_ = 0;
};

// Where the automaton rereads a long run from every start before failing
// (digits, letters or whitespace followed by a byte outside the follower
// set), this reads it once: each self-looping state ends where its class run
// ends, and a start that fails inside a run of letters, digits, whitespace or
// bytes that begin no token fails the same way at every later start of that
// run, so the scan goes on at the run's end. The runs a later start may query
// again are kept below; each is queried at non-decreasing positions as the
// scan moves forward, so its cache makes the whole scan linear.
class TokenMatcher {
 public:
  explicit TokenMatcher(const ScanInput& input);

  Match At(int32_t p);

 private:
  bool IsAccepted(int32_t end) const { return input_.Is(end, kFollower); }
  Match MatchIdentifier(int32_t p);
  Match MatchNumber(int32_t p);
  int32_t ExponentEnd(int32_t mantissa_end);

  const ScanInput& input_;
  RunEnd identifier_;       // from the end of a letter run, which a digit may begin a number in
  RunEnd leading_digits_;   // from the token's start, or after a leading point
  RunEnd fraction_digits_;  // after the point that follows leading digits
  RunEnd exponent_digits_;
};

}  // namespace kestrum::scan_detail
