#include <algorithm>
#include <cstring>

#include "scan/scan_input.h"
#include "scan/token_list.h"
#include "scan/token_matcher.h"

namespace kestrum {

namespace {

using scan_detail::Match;
using scan_detail::MatchKind;
using scan_detail::ScanInput;
using scan_detail::TokenMatcher;

constexpr int32_t kMaxStoredLength = kTextSlotSize - 1;

constexpr const char* KindName(MatchKind kind) {
  switch (kind) {
    case MatchKind::kWhitespace:
      return "Delim";
    case MatchKind::kIdentifier:
      return "id";
    default:
      return "num";
  }
}

// Extraction asks of a whitespace run only whether it holds an LF, so a cut
// run that lost its LFs ends in one.
void KeepLineBreak(const char* token, int32_t full_length, char* stored, int32_t length) {
  if (std::memchr(stored, '\n', length) != nullptr) return;
  if (std::memchr(token + length, '\n', full_length - length) != nullptr) stored[length - 1] = '\n';
}

// Copies the token [Start, Pos) through the scratch buffer into the next slots.
void StoreToken(TokenList& list, const ScanInput& input, MatchKind kind) {
  const char* token = input.Data() + list.start;
  const int32_t full_length = list.pos - list.start;
  const int32_t length = std::min(full_length, kMaxStoredLength);
  std::memcpy(list.scratch, token, length);
  list.scratch[length] = '\0';
  if (kind == MatchKind::kWhitespace && length < full_length) {
    KeepLineBreak(token, full_length, list.scratch, length);
  }
  // An operator's kind name is its own one-character text.
  const char* name = kind == MatchKind::kOperator ? list.scratch : KindName(kind);
  std::strcpy(list.kinds[list.count], name);
  std::memcpy(list.texts[list.count], list.scratch, length + 1);
  ++list.count;
}

}  // namespace

void ScanText(TokenList& list, std::string_view text) {
  const ScanInput input(text);
  TokenMatcher matcher(input);
  while (list.pos < input.Length() && list.count < kMaxTokens) {
    // A start that fails skips the characters whose starts would fail too.
    const Match match = matcher.At(list.pos);
    list.pos = match.end;
    if (match.kind != MatchKind::kNone) StoreToken(list, input, match.kind);
    list.start = list.pos;
  }
}

}  // namespace kestrum
