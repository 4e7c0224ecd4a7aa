#include "scan/read_positions.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "scan/extract_positions.h"
#include "scan/plain_lines.h"

namespace kestrum {

namespace {

std::size_t TextLength(std::string_view text) { return std::min(text.find('\0'), text.size()); }

// A full table with text left over may be followed only by characters that
// form no token; a scan of the rest tells. No token reaches back before the
// end of the one before it. The rest's scan reuses the table.
bool TokensLeftOver(const TokenList& list, std::string_view text) {
  if (TokenCount(list) < kMaxTokens) return false;
  const std::size_t read = static_cast<std::size_t>(list.pos);
  if (read >= TextLength(text)) return false;
  return TokenCount(ScanTokens(text.substr(read))) > 0;
}

}  // namespace

// Not zeroed: Clear and the scan set everything that is read, and a whole
// process per short text would spend a good part of its time wiping.
const TokenList& ScanTokens(std::string_view text) {
  thread_local const std::unique_ptr<TokenList> list = std::make_unique_for_overwrite<TokenList>();
  Clear(*list);
  ScanText(*list, text);
  return *list;
}

// Most data texts are plain lines of numbers, which need no token table. The
// positions are taken before the rest's scan overwrites the table.
Positions ReadPositions(std::string_view text, PositionReading reading) {
  if (reading == PositionReading::kWholePixels) {
    if (std::optional<PlainPositions> plain = PlainLinePositions(text)) {
      return {reading, std::move(plain->positions), {}, plain->tokens_left_over, false};
    }
  }
  const TokenList& list = ScanTokens(text);
  Positions positions = ExtractPositions(list, reading);
  positions.cut = TokensLeftOver(list, text);
  return positions;
}

std::size_t CountPositions(std::string_view text) {
  if (std::optional<std::size_t> count = PlainLineCount(text)) return *count;
  return ExtractPositions(ScanTokens(text), PositionReading::kWholePixels).values.size();
}

// Every token takes at least one character, so a short text needs no scan.
bool HoldsMoreTokens(std::string_view text) {
  if (TextLength(text) <= static_cast<std::size_t>(kMaxTokens)) return false;
  return TokensLeftOver(ScanTokens(text), text);
}

}  // namespace kestrum
