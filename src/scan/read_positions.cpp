#include "scan/read_positions.h"

#include <memory>
#include <optional>
#include <utility>

#include "scan/extract_positions.h"
#include "scan/plain_lines.h"

namespace kestrum {

// Not zeroed: Clear and the scan set everything that is read, and a whole
// process per short text would spend a good part of its time wiping.
const TokenList& ScanTokens(const std::string& text) {
  thread_local const std::unique_ptr<TokenList> list = std::make_unique_for_overwrite<TokenList>();
  Clear(*list);
  ScanText(*list, text.c_str());
  return *list;
}

// Most data texts are plain lines of numbers, which need no token table.
std::vector<int32_t> ReadPositions(const std::string& text) {
  if (std::optional<std::vector<int32_t>> positions = PlainLinePositions(text.c_str())) {
    return std::move(*positions);
  }
  return ExtractPositions(ScanTokens(text));
}

}  // namespace kestrum
