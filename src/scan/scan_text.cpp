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

constexpr int32_t MaxStoredLength = TextSlotSize - 1;

constexpr int32_t AcceptingState(MatchKind kind) {
  constexpr int32_t states[] = {2, 5, 7, 15, 20, 23};
  return states[static_cast<int>(kind)];
}

constexpr const char* KindName(MatchKind kind) {
  switch (kind) {
    case MatchKind::Whitespace:
      return "Delim";
    case MatchKind::Identifier:
      return "id";
    default:
      return "num";
  }
}

// Extraction asks of a whitespace run only whether it holds an LF, so a cut
// run that lost its LFs ends in one.
void KeepLineBreak(const char* token, int32_t fullLength, char* stored, int32_t length) {
  if (std::memchr(stored, '\n', length) != nullptr) return;
  if (std::memchr(token + length, '\n', fullLength - length) != nullptr) stored[length - 1] = '\n';
}

// Copies the token [Start, Pos) through the scratch buffer into the next slots.
void StoreToken(TTokenList& list, const ScanInput& input, MatchKind kind) {
  const char* token = input.Data() + list.Start;
  const int32_t fullLength = list.Pos - list.Start;
  const int32_t length = std::min(fullLength, MaxStoredLength);
  std::memcpy(list.Scratch, token, length);
  list.Scratch[length] = '\0';
  if (kind == MatchKind::Whitespace && length < fullLength) {
    KeepLineBreak(token, fullLength, list.Scratch, length);
  }
  // An operator's kind name is its own one-character text.
  const char* name = kind == MatchKind::Operator ? list.Scratch : KindName(kind);
  std::strcpy(list.Kinds[list.Count], name);
  std::memcpy(list.Texts[list.Count], list.Scratch, length + 1);
  ++list.Count;
}

}  // namespace

void ScanText(TTokenList& list, const char* text) {
  const ScanInput input(text);
  TokenMatcher matcher(input);
  list.Text = text;
  while (list.Pos < input.Length() && list.Count < MaxTokens) {
    const Match match = matcher.At(list.Pos);
    if (match.kind == MatchKind::None) {
      ++list.Pos;
    } else {
      list.Pos = match.end;
      list.State = AcceptingState(match.kind);
      StoreToken(list, input, match.kind);
    }
    list.Start = list.Pos;
  }
}

}  // namespace kestrum
