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

// The per-byte loops here are the whole cost of reading most documents, so
// they keep their place in a local pointer, which the bytes they read cannot
// alias, and hand back where they stopped.
using Byte = const unsigned char*;

// A digit run is one number token whatever its length; its value is read on
// the way. A run longer than a slot goes on a word at a time.
Byte ReadNumber(const ScanInput& input, Byte at, Byte end, uint32_t& value) {
  const Byte kept_end = at + std::min(kKeptDigits, end - at);
  uint32_t read = 0;
  for (; at < kept_end && IsDigit(*at); ++at) read = read * 10u + static_cast<uint32_t>(*at - '0');
  value = read;
  if (at < kept_end || at == end || !IsDigit(*at)) return at;
  const auto* begin = reinterpret_cast<Byte>(input.Data());
  return begin + input.EndOfRun(static_cast<int32_t>(at - begin), scan_detail::kDigit);
}

// Reads a line break run, telling whether it holds an LF.
Byte ReadBreaks(Byte at, Byte end, bool& has_lf) {
  bool lf = false;
  for (; at < end && IsBreak(*at); ++at) lf = lf || *at == '\n';
  has_lf = lf;
  return at;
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
  Byte at = reinterpret_cast<Byte>(input.Data());
  const Byte end = at + input.Length();
  NumberPlace place = NumberPlace::kKept;
  for (int32_t r = 0; r < kMaxTokens && at < end; ++r) {
    const unsigned char c = *at;
    if (IsDigit(c)) {
      uint32_t value = 0;
      at = ReadNumber(input, at, end, value);
      if (place != NumberPlace::kLeft) {
        keep(place == NumberPlace::kNegated ? Negated(value) : static_cast<int32_t>(value));
      }
      place = NumberPlace::kLeft;
    } else if (IsBreak(c)) {
      bool has_lf = false;
      at = ReadBreaks(at, end, has_lf);
      place = has_lf ? NumberPlace::kKept : NumberPlace::kLeft;
    } else if (c == '-') {
      ++at;
      place = place == NumberPlace::kKept ? NumberPlace::kNegated : NumberPlace::kLeft;
    } else {
      return std::nullopt;
    }
  }
  // Any byte other than a plain one starts a token or is left over.
  if (!std::all_of(at, end, IsPlain)) return std::nullopt;
  return at < end;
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
