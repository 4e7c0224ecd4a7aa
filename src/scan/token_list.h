// The scanner's token table: a fixed record filled by ScanText.
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrum {

inline constexpr int kMaxTokens = 2500;
inline constexpr int kKindSlotSize = 20;   // kind name, NUL-terminated
inline constexpr int kTextSlotSize = 255;  // token text, NUL-terminated

struct TokenList {
  int32_t pos;    // index of the next character to read
  int32_t start;  // index where the token being tried begins
  int32_t count;  // tokens stored
  char kinds[kMaxTokens][kKindSlotSize];
  char texts[kMaxTokens][kTextSlotSize];
  char scratch[kTextSlotSize + 1];
};

// Resets the cursor and the count; the slots are not wiped.
void Clear(TokenList& list);

// Appends the tokens of the text, up to its first NUL or its end, to a
// cleared list. Stops when kMaxTokens are stored; a token longer than
// kTextSlotSize - 1 characters is cut (a cut whitespace run keeps an LF when
// it held one). Of a text longer than INT32_MAX characters only the first
// INT32_MAX are scanned.
void ScanText(TokenList& list, std::string_view text);

int32_t TokenCount(const TokenList& list);
const char* TokenKind(const TokenList& list, int32_t i);
const char* TokenText(const TokenList& list, int32_t i);

}  // namespace kestrum
