// The property the scanner fuzz target checks, shared with the corpus replay
// of the tests.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "reference_scanner.h"
#include "scan/extract_positions.h"
#include "scan/read_positions.h"
#include "scan_tokens.h"

namespace kestrum {

// Every token has a known kind and a non-empty text within its slot, there
// are no more positions than tokens, and reading the positions, which skips
// the token table for plain lines, gives those extracted from the full scan
// and tells whether tokens were left over.
inline bool ScanIsSound(std::string_view input) {
  const std::string text(input);  // NUL-terminated; the scan ends at the first NUL
  const TokenList& list = ScanTokens(text);
  const int32_t count = TokenCount(list);
  if (count < 0 || count > kMaxTokens) return false;
  for (int32_t i = 0; i < count; ++i) {
    const char* kind = TokenKind(list, i);
    const char* token = TokenText(list, i);
    const std::size_t kind_length = strnlen(kind, kKindSlotSize);
    const std::size_t token_length = strnlen(token, kTextSlotSize);
    if (kind_length == kKindSlotSize || token_length == kTextSlotSize || token_length == 0)
      return false;
    const std::string_view k(kind, kind_length);
    const bool is_operator = kind_length == 1 && std::strchr("=+-*/();", kind[0]) != nullptr;
    if (k != "Delim" && k != "id" && k != "num" && !is_operator) return false;
    if (is_operator && std::string_view(token, token_length) != k) return false;
  }
  // Extracted before ReadPositions, whose scan may refill the table.
  const std::vector<double> extracted =
      ExtractPositions(list, PositionReading::kWholePixels).values;
  if (extracted.size() > static_cast<std::size_t>(count)) return false;
  const Positions read = ReadPositions(text, PositionReading::kWholePixels);
  return read.values == extracted && read.cut == HoldsMoreTokens(text);
}

// The scan keeps the tokens the literal automaton finds, as far as a list holds them.
inline bool ScanMatchesReference(std::string_view input) {
  const std::string text(input);
  return testing::TokensOf(ScanTokens(text)) ==
         testing::WithListLimits(testing::ReferenceScan(text.c_str()));
}

}  // namespace kestrum
