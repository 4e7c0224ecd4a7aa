#include "scan/plain_lines.h"

#include <algorithm>

#include "scan/scan_input.h"
#include "scan/token_list.h"

namespace kestrum {

namespace {

using scan_detail::ScanInput;

enum class PlainKind { kNone, kNumber, kMinus, kLineBreak, kBreakWithoutLf };

struct PlainToken {
  PlainKind kind;
  int32_t end;
  uint32_t value;  // of a number: Int of the digits its slot keeps
};

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsBreak(unsigned char c) { return c == '\r' || c == '\n'; }
bool IsPlain(unsigned char c) { return IsDigit(c) || IsBreak(c) || c == '-'; }

// A digit run is one number token whatever its length; the list keeps only
// its first kTextSlotSize - 1 digits, and Int reads those.
PlainToken NumberAt(const ScanInput& input, int32_t p) {
  const int32_t kept_end = p + std::min(kTextSlotSize - 1, input.Length() - p);
  uint32_t value = 0;
  int32_t end = p;
  for (; end < kept_end && IsDigit(input.At(end)); ++end) {
    value = value * 10u + static_cast<uint32_t>(input.At(end) - '0');
  }
  while (IsDigit(input.At(end))) ++end;
  return {PlainKind::kNumber, end, value};
}

PlainToken BreakAt(const ScanInput& input, int32_t p) {
  bool has_lf = false;
  int32_t end = p;
  for (; IsBreak(input.At(end)); ++end) has_lf = has_lf || input.At(end) == '\n';
  return {has_lf ? PlainKind::kLineBreak : PlainKind::kBreakWithoutLf, end, 0};
}

// Kind None for a byte outside the plain alphabet, here or after the token.
PlainToken PlainTokenAt(const ScanInput& input, int32_t p) {
  const unsigned char c = input.At(p);
  PlainToken token{PlainKind::kNone, p, 0};
  if (IsDigit(c)) token = NumberAt(input, p);
  if (IsBreak(c)) token = BreakAt(input, p);
  if (c == '-') token = {PlainKind::kMinus, p + 1, 0};
  if (token.end < input.Length() && !IsPlain(input.At(token.end))) token.kind = PlainKind::kNone;
  return token;
}

int32_t Negated(uint32_t value) { return static_cast<int32_t>(0u - value); }

}  // namespace

// The extraction rules, with a token's kind standing for what its text
// contains: only a minus sign holds a "-", only a line break run an LF.
std::optional<std::vector<int32_t>> PlainLinePositions(const char* text) {
  const ScanInput input(text);
  std::vector<int32_t> positions;
  positions.reserve(static_cast<std::size_t>(std::min(input.Length() / 2 + 1, kMaxTokens)));
  PlainKind before = PlainKind::kNone;      // token r - 1
  PlainKind two_before = PlainKind::kNone;  // token r - 2
  int32_t p = 0;
  for (int32_t r = 0; r < kMaxTokens && p < input.Length(); ++r) {
    const PlainToken token = PlainTokenAt(input, p);
    if (token.kind == PlainKind::kNone) return std::nullopt;
    if (token.kind == PlainKind::kNumber) {
      const auto value = static_cast<int32_t>(token.value);
      if (r == 0) positions.push_back(value);
      if (r == 1 && before == PlainKind::kMinus) positions.push_back(Negated(token.value));
      if (before == PlainKind::kLineBreak) positions.push_back(value);
      if (two_before == PlainKind::kLineBreak && before == PlainKind::kMinus) {
        positions.push_back(Negated(token.value));
      }
    }
    two_before = before;
    before = token.kind;
    p = token.end;
  }
  return positions;
}

}  // namespace kestrum
