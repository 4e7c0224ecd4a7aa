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

// The per-byte loops here are the whole cost of reading most documents, so
// they keep their place in a local pointer, which the bytes they read cannot
// alias, and hand back where they stopped.
using Byte = const unsigned char*;

// A digit run is one number token whatever its length. A usual number is
// read a byte at a time; what goes on beyond that, a word at a time.
constexpr std::ptrdiff_t kUsualDigits = 16;

Byte SkipUsualDigits(Byte at, Byte end) {
  const Byte usual_end = at + std::min(kUsualDigits, end - at);
  while (at < usual_end && IsDigit(*at)) ++at;
  return at;
}

Byte SkipLongRun(const ScanInput& input, Byte at) {
  const auto* begin = reinterpret_cast<Byte>(input.Data());
  return begin + input.EndOfRun(static_cast<int32_t>(at - begin), scan_detail::kDigit);
}

// The list keeps only a number's first kTextSlotSize - 1 digits, and Int
// reads those.
uint32_t KeptValue(Byte digits, Byte end) {
  const Byte kept_end = digits + std::min<std::ptrdiff_t>(kTextSlotSize - 1, end - digits);
  uint32_t value = 0;
  for (; digits < kept_end; ++digits) value = value * 10u + static_cast<uint32_t>(*digits - '0');
  return value;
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
// to the place the next number would take. Hands each kept number's digits,
// and whether it is negated, to keep; whether tokens are left over, or empty
// for a text that is not plain.
template <typename Keep>
std::optional<bool> WalkPlainLines(const ScanInput& input, Keep keep) {
  Byte at = reinterpret_cast<Byte>(input.Data());
  const Byte end = at + input.Length();
  NumberPlace place = NumberPlace::kKept;
  for (int32_t r = 0; r < kMaxTokens && at < end; ++r) {
    const unsigned char c = *at;
    if (IsDigit(c)) {
      const Byte digits = at;
      at = SkipUsualDigits(at, end);
      if (at < end && IsDigit(*at)) at = SkipLongRun(input, at);
      if (place != NumberPlace::kLeft) keep(digits, at, place == NumberPlace::kNegated);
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
      WalkPlainLines(input, [&positions](Byte digits, Byte end, bool negated) {
        const uint32_t value = KeptValue(digits, end);
        positions.push_back(negated ? Negated(value) : static_cast<int32_t>(value));
      });
  if (!left_over) return std::nullopt;
  return PlainPositions{std::move(positions), *left_over};
}

std::optional<std::size_t> PlainLineCount(std::string_view text) {
  std::size_t count = 0;
  const auto keep = [&count](Byte, Byte, bool) { ++count; };
  if (!WalkPlainLines(ScanInput(text), keep)) return std::nullopt;
  return count;
}

}  // namespace kestrum
