// The property the scanner fuzz target checks, shared with the corpus replay
// of the tests.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "scan/extract_positions.h"
#include "scan/token_list.h"

namespace kestrum {

// Every token has a known kind and a non-empty text within its slot, and
// there are no more positions than tokens.
inline bool ScanIsSound(std::string_view input) {
  // The table is too big for the stack; one serves every call.
  static const auto list = std::make_unique<TTokenList>();
  static const auto positions = std::make_unique<TPositions>();
  const std::string text(input);  // NUL-terminated; the scan ends at the first NUL
  Clear(*list);
  ScanText(*list, text.c_str());
  const int32_t count = TokenCount(*list);
  if (count < 0 || count > MaxTokens) return false;
  for (int32_t i = 0; i < count; ++i) {
    const char* kind = TokenKind(*list, i);
    const char* token = TokenText(*list, i);
    const std::size_t kindLength = strnlen(kind, KindSlotSize);
    const std::size_t tokenLength = strnlen(token, TextSlotSize);
    if (kindLength == KindSlotSize || tokenLength == TextSlotSize || tokenLength == 0) return false;
    const std::string_view k(kind, kindLength);
    const bool isOperator = kindLength == 1 && std::strchr("=+-*/();", kind[0]) != nullptr;
    if (k != "Delim" && k != "id" && k != "num" && !isOperator) return false;
    if (isOperator && std::string_view(token, tokenLength) != k) return false;
  }
  const int32_t found = ExtractPositions(*list, *positions);
  return found >= 0 && found <= std::min(count, PositionCapacity);
}

}  // namespace kestrum
