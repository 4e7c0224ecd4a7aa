#include "scan/plain_lines.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "scan/scan_input.h"
#include "scan/token_list.h"

namespace kestrum {

namespace {

using scan_detail::ScanInput;

enum class PlainKind { kNoToken, kNumber, kMinus, kLineBreak, kBreakWithoutLf };

struct PlainToken {
  PlainKind kind;
  uint32_t value;  // of a number: Int of the digits its slot keeps
};

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBreak(unsigned char c) { return c == '\r' || c == '\n'; }

// The bytes still to read, as pointers: the per-byte loops here are the
// whole cost of reading most documents.
struct Cursor {
  const unsigned char* at;
  const unsigned char* end;
};

// A digit run is one number token whatever its length; the list keeps only
// its first kTextSlotSize - 1 digits, and Int reads those.
PlainToken NumberAt(Cursor& cursor) {
  const unsigned char* kept_end =
      cursor.at + std::min<std::ptrdiff_t>(kTextSlotSize - 1, cursor.end - cursor.at);
  uint32_t value = 0;
  for (; cursor.at < kept_end && IsDigit(*cursor.at); ++cursor.at) {
    value = value * 10u + static_cast<uint32_t>(*cursor.at - '0');
  }
  while (cursor.at < cursor.end && IsDigit(*cursor.at)) ++cursor.at;
  return {PlainKind::kNumber, value};
}

PlainToken BreakAt(Cursor& cursor) {
  bool has_lf = false;
  for (; cursor.at < cursor.end && IsBreak(*cursor.at); ++cursor.at) {
    has_lf = has_lf || *cursor.at == '\n';
  }
  return {has_lf ? PlainKind::kLineBreak : PlainKind::kBreakWithoutLf, 0};
}

bool IsPlain(unsigned char c) { return IsDigit(c) || IsBreak(c) || c == '-'; }

// Every plain byte may follow any token, so a token ends where its run ends;
// kind NoToken at any other byte.
PlainToken NextToken(Cursor& cursor) {
  if (IsDigit(*cursor.at)) return NumberAt(cursor);
  if (IsBreak(*cursor.at)) return BreakAt(cursor);
  if (*cursor.at != '-') return {PlainKind::kNoToken, 0};
  ++cursor.at;
  return {PlainKind::kMinus, 0};
}

int32_t Negated(uint32_t value) { return static_cast<int32_t>(0u - value); }

}  // namespace

// The extraction rules, with a token's kind standing for what its text
// contains: only a minus sign holds a "-", only a line break run an LF.
std::optional<PlainPositions> PlainLinePositions(const char* text) {
  const ScanInput input(text);
  const auto* begin = reinterpret_cast<const unsigned char*>(input.Data());
  Cursor cursor{begin, begin + input.Length()};
  std::vector<int32_t> positions;
  positions.reserve(static_cast<std::size_t>(std::min(input.Length() / 2 + 1, kMaxTokens)));
  PlainKind before = PlainKind::kNoToken;      // token r - 1
  PlainKind two_before = PlainKind::kNoToken;  // token r - 2
  for (int32_t r = 0; r < kMaxTokens && cursor.at < cursor.end; ++r) {
    const PlainToken token = NextToken(cursor);
    if (token.kind == PlainKind::kNoToken) return std::nullopt;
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
  }
  // Any byte other than a plain one starts a token or is left over.
  if (!std::all_of(cursor.at, cursor.end, IsPlain)) return std::nullopt;
  return PlainPositions{std::move(positions), cursor.at < cursor.end};
}

}  // namespace kestrum
