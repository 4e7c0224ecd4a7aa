#include "scan/extract_positions.h"

#include <cstring>

namespace kestrum {

namespace {

bool Contains(const char* text, char c) { return std::strchr(text, c) != nullptr; }

int32_t Negated(int32_t value) { return static_cast<int32_t>(0u - static_cast<uint32_t>(value)); }

// A number counts when it begins the text or follows a line break, with a
// minus sign taken from the token just before it. Hands each to keep(text,
// negated) in text order.
template <typename Keep>
void ForEachPosition(const TokenList& list, Keep keep) {
  const int32_t count = TokenCount(list);
  for (int32_t r = 0; r < count; ++r) {
    if (std::strcmp(TokenKind(list, r), "num") != 0) continue;
    const char* text = TokenText(list, r);
    if (r == 0) keep(text, false);
    if (r == 1 && Contains(TokenText(list, 0), '-')) keep(text, true);
    if (r >= 1 && Contains(TokenText(list, r - 1), '\n')) keep(text, false);
    if (r >= 2 && Contains(TokenText(list, r - 2), '\n') && Contains(TokenText(list, r - 1), '-')) {
      keep(text, true);
    }
  }
}

// The digits written after the number's point, as the decimal value reads them.
const char* FractionDigits(const char* text, int& count) {
  const char* digits = text + std::strspn(text, "0123456789");
  if (*digits == '.') ++digits;
  count = static_cast<int>(std::strspn(digits, "0123456789"));
  return digits;
}

}  // namespace

int DecimalPlaces(const char* text) {
  int count = 0;
  FractionDigits(text, count);
  return count;
}

Positions ExtractPositions(const TokenList& list, PositionReading reading) {
  Positions positions{reading, {}, {}, false, false};
  if (reading == PositionReading::kDecimals) {
    ForEachPosition(list, [&positions](const char* text, bool negated) {
      const double value = DecimalPrefix(text);
      positions.values.push_back(negated ? -value : value);
      positions.places.push_back(DecimalPlaces(text));
    });
    return positions;
  }
  ForEachPosition(list, [&positions](const char* text, bool negated) {
    const int32_t value = Int(text);
    positions.values.push_back(negated ? Negated(value) : value);
    int count = 0;
    const char* digits = FractionDigits(text, count);
    if (std::strspn(digits, "0") < static_cast<std::size_t>(count)) positions.fractions_cut = true;
  });
  return positions;
}

}  // namespace kestrum
