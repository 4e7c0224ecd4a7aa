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

// The list keeps only a number's first kTextSlotSize - 1 digits, and Int
// reads those.
constexpr std::ptrdiff_t kKeptDigits = kTextSlotSize - 1;

// The bytes still to read, as pointers: the per-byte loops here are the
// whole cost of reading most documents.
struct Cursor {
  const unsigned char* begin;
  const unsigned char* at;
  const unsigned char* end;
};

// A digit run is one number token whatever its length; its value is read on
// the way. A run longer than a slot goes on a word at a time.
uint32_t ReadNumber(const ScanInput& input, Cursor& cursor) {
  const unsigned char* kept_end = cursor.at + std::min(kKeptDigits, cursor.end - cursor.at);
  uint32_t value = 0;
  for (; cursor.at < kept_end && IsDigit(*cursor.at); ++cursor.at) {
    value = value * 10u + static_cast<uint32_t>(*cursor.at - '0');
  }
  if (cursor.at == kept_end && cursor.at < cursor.end && IsDigit(*cursor.at)) {
    const auto from = static_cast<int32_t>(cursor.at - cursor.begin);
    cursor.at = cursor.begin + input.EndOfRun(from, scan_detail::kDigit);
  }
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

// Every plain byte may follow any token, so a token ends where its run ends.
// With a token's kind standing for what its text contains (only a minus sign
// holds a "-", only a line break run an LF), the extraction rules come down
// to the place the next number would take. Hands each kept number's value to
// keep; whether tokens are left over, or empty for a text that is not plain.
template <typename Keep>
std::optional<bool> WalkPlainLines(const ScanInput& input, Keep keep) {
  const auto* begin = reinterpret_cast<const unsigned char*>(input.Data());
  Cursor cursor{begin, begin, begin + input.Length()};
  NumberPlace place = NumberPlace::kKept;
  for (int32_t r = 0; r < kMaxTokens && cursor.at < cursor.end; ++r) {
    const unsigned char c = *cursor.at;
    if (IsDigit(c)) {
      const uint32_t value = ReadNumber(input, cursor);
      if (place != NumberPlace::kLeft) {
        keep(place == NumberPlace::kNegated ? Negated(value) : static_cast<int32_t>(value));
      }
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
  return cursor.at < cursor.end;
}

}  // namespace

std::optional<PlainPositions> PlainLinePositions(std::string_view text) {
  const ScanInput input(text);
  std::vector<double> positions;
  positions.reserve(static_cast<std::size_t>(std::min(input.Length() / 2 + 1, kMaxTokens)));
  const std::optional<bool> left_over =
      WalkPlainLines(input, [&positions](int32_t value) { positions.push_back(value); });
  if (!left_over) return std::nullopt;
  return PlainPositions{std::move(positions), *left_over};
}

std::optional<std::size_t> PlainLineCount(std::string_view text) {
  std::size_t count = 0;
  if (!WalkPlainLines(ScanInput(text), [&count](int32_t) { ++count; })) return std::nullopt;
  return count;
}

}  // namespace kestrum
