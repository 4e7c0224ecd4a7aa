#include "scan/plain_lines.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "scan/scan_input.h"
#include "scan/token_list.h"

namespace kestrum {

namespace {

using scan_detail::ScanInput;

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBreak(unsigned char c) { return c == '\r' || c == '\n'; }
bool IsPlain(unsigned char c) { return IsDigit(c) || IsBreak(c) || c == '-'; }

// The bytes still to read, as pointers: the per-byte loops here are the
// whole cost of reading most documents.
struct Cursor {
  const unsigned char* at;
  const unsigned char* end;
};

// A digit run is one number token whatever its length; the list keeps only
// its first kTextSlotSize - 1 digits, and Int reads those.
uint32_t ReadNumber(Cursor& cursor) {
  const unsigned char* kept_end =
      cursor.at + std::min<std::ptrdiff_t>(kTextSlotSize - 1, cursor.end - cursor.at);
  uint32_t value = 0;
  for (; cursor.at < kept_end && IsDigit(*cursor.at); ++cursor.at) {
    value = value * 10u + static_cast<uint32_t>(*cursor.at - '0');
  }
  while (cursor.at < cursor.end && IsDigit(*cursor.at)) ++cursor.at;
  return value;
}

// Reads a line break run; whether it holds an LF.
bool ReadBreaks(Cursor& cursor) {
  bool has_lf = false;
  for (; cursor.at < cursor.end && IsBreak(*cursor.at); ++cursor.at) {
    has_lf = has_lf || *cursor.at == '\n';
  }
  return has_lf;
}

int32_t Negated(uint32_t value) { return static_cast<int32_t>(0u - value); }

// What the tokens before make of a number: the extraction keeps a number
// that starts the text or follows a line break run with an LF, and negates
// one that follows a minus sign standing there.
enum class NumberPlace { kKept, kNegated, kLeft };

}  // namespace

// Every plain byte may follow any token, so a token ends where its run ends.
// With a token's kind standing for what its text contains (only a minus sign
// holds a "-", only a line break run an LF), the extraction rules come down
// to the place the next number would take.
std::optional<PlainPositions> PlainLinePositions(const char* text) {
  const ScanInput input(text);
  const auto* begin = reinterpret_cast<const unsigned char*>(input.Data());
  Cursor cursor{begin, begin + input.Length()};
  std::vector<int32_t> positions;
  positions.reserve(static_cast<std::size_t>(std::min(input.Length() / 2 + 1, kMaxTokens)));
  NumberPlace place = NumberPlace::kKept;
  for (int32_t r = 0; r < kMaxTokens && cursor.at < cursor.end; ++r) {
    const unsigned char c = *cursor.at;
    if (IsDigit(c)) {
      const uint32_t value = ReadNumber(cursor);
      if (place == NumberPlace::kKept) positions.push_back(static_cast<int32_t>(value));
      if (place == NumberPlace::kNegated) positions.push_back(Negated(value));
      place = NumberPlace::kLeft;
    } else if (IsBreak(c)) {
      place = ReadBreaks(cursor) ? NumberPlace::kKept : NumberPlace::kLeft;
    } else if (c == '-') {
      ++cursor.at;
      place = place == NumberPlace::kKept ? NumberPlace::kNegated : NumberPlace::kLeft;
    } else {
      return std::nullopt;
    }
  }
  // Any byte other than a plain one starts a token or is left over.
  if (!std::all_of(cursor.at, cursor.end, IsPlain)) return std::nullopt;
  return PlainPositions{std::move(positions), cursor.at < cursor.end};
}

}  // namespace kestrum
