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

// A digit run is one number token whatever its length.
void SkipDigits(const ScanInput& input, Cursor& cursor) {
  const auto* begin = reinterpret_cast<const unsigned char*>(input.Data());
  cursor.at = begin + input.EndOfRun(static_cast<int32_t>(cursor.at - begin), scan_detail::kDigit);
}

// The list keeps only a number's first kTextSlotSize - 1 digits, and Int
// reads those.
uint32_t KeptValue(const unsigned char* digits, const unsigned char* end) {
  const unsigned char* kept_end =
      digits + std::min<std::ptrdiff_t>(kTextSlotSize - 1, end - digits);
  uint32_t value = 0;
  for (; digits < kept_end; ++digits) value = value * 10u + static_cast<uint32_t>(*digits - '0');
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
// to the place the next number would take. Hands each kept number's digits,
// and whether it is negated, to keep; whether tokens are left over, or empty
// for a text that is not plain.
template <typename Keep>
std::optional<bool> WalkPlainLines(const ScanInput& input, Keep keep) {
  const auto* begin = reinterpret_cast<const unsigned char*>(input.Data());
  Cursor cursor{begin, begin + input.Length()};
  NumberPlace place = NumberPlace::kKept;
  for (int32_t r = 0; r < kMaxTokens && cursor.at < cursor.end; ++r) {
    const unsigned char c = *cursor.at;
    if (IsDigit(c)) {
      const unsigned char* digits = cursor.at;
      SkipDigits(input, cursor);
      if (place != NumberPlace::kLeft) keep(digits, cursor.at, place == NumberPlace::kNegated);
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
  std::vector<int32_t> positions;
  positions.reserve(static_cast<std::size_t>(std::min(input.Length() / 2 + 1, kMaxTokens)));
  const std::optional<bool> left_over = WalkPlainLines(
      input, [&positions](const unsigned char* digits, const unsigned char* end, bool negated) {
        const uint32_t value = KeptValue(digits, end);
        positions.push_back(negated ? Negated(value) : static_cast<int32_t>(value));
      });
  if (!left_over) return std::nullopt;
  return PlainPositions{std::move(positions), *left_over};
}

std::optional<std::size_t> PlainLineCount(std::string_view text) {
  std::size_t count = 0;
  const auto keep = [&count](const unsigned char*, const unsigned char*, bool) { ++count; };
  if (!WalkPlainLines(ScanInput(text), keep)) return std::nullopt;
  return count;
}

}  // namespace kestrum
