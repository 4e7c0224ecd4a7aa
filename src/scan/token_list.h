// The scanner's token table: a fixed record filled by ScanText.
#pragma once

#include <cstdint>

namespace kestrum {

inline constexpr int MaxTokens = 2500;
inline constexpr int KindSlotSize = 20;   // kind name, NUL-terminated
inline constexpr int TextSlotSize = 255;  // token text, NUL-terminated

struct TTokenList {
  int32_t Pos;    // index of the next character to read
  int32_t Start;  // index where the token being tried begins
  int32_t Count;  // tokens stored
  char Kinds[MaxTokens][KindSlotSize];
  char Texts[MaxTokens][TextSlotSize];
  char Scratch[TextSlotSize + 1];
  int32_t State;
  const char* Text;
};

// Resets the cursor and the count; the slots are not wiped.
void Clear(TTokenList& list);

// Appends the tokens of the NUL-terminated text to a cleared list. Stops when
// MaxTokens are stored; a token longer than TextSlotSize - 1 characters is cut
// (a cut whitespace run keeps an LF when it held one). Of a text longer than
// INT32_MAX characters only the first INT32_MAX are scanned.
void ScanText(TTokenList& list, const char* text);

int32_t TokenCount(const TTokenList& list);
const char* TokenKind(const TTokenList& list, int32_t i);
const char* TokenText(const TTokenList& list, int32_t i);

}  // namespace kestrum
