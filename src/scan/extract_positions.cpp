#include "scan/extract_positions.h"

#include <cstring>

namespace kestrum {

namespace {

bool Contains(const char* text, char c) { return std::strchr(text, c) != nullptr; }

int32_t Negated(int32_t value) { return static_cast<int32_t>(0u - static_cast<uint32_t>(value)); }

double Negated(double value) { return -value; }

// A number counts when it begins the text or follows a line break, with a
// minus sign taken from the token just before it.
template <typename Value, typename ReadValue>
std::vector<Value> Extract(const TokenList& list, ReadValue read) {
  std::vector<Value> positions;
  const int32_t count = TokenCount(list);
  for (int32_t r = 0; r < count; ++r) {
    if (std::strcmp(TokenKind(list, r), "num") != 0) continue;
    const char* text = TokenText(list, r);
    if (r == 0) positions.push_back(read(text));
    if (r == 1 && Contains(TokenText(list, 0), '-')) positions.push_back(Negated(read(text)));
    if (r >= 1 && Contains(TokenText(list, r - 1), '\n')) positions.push_back(read(text));
    if (r >= 2 && Contains(TokenText(list, r - 2), '\n') && Contains(TokenText(list, r - 1), '-')) {
      positions.push_back(Negated(read(text)));
    }
  }
  return positions;
}

}  // namespace

std::vector<double> ExtractPositions(const TokenList& list, PositionReading reading) {
  if (reading == PositionReading::kDecimals) return Extract<double>(list, DecimalPrefix);
  const std::vector<int32_t> whole = Extract<int32_t>(list, Int);
  return {whole.begin(), whole.end()};
}

}  // namespace kestrum
