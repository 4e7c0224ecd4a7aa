#include "scan/extract_positions.h"

#include <cstring>

namespace kestrum {

namespace {

bool Contains(const char* text, char c) { return std::strchr(text, c) != nullptr; }

int32_t Negated(int32_t value) { return static_cast<int32_t>(0u - static_cast<uint32_t>(value)); }

class PositionSink {
 public:
  explicit PositionSink(TPositions& positions) : positions_(positions) {}
  // A list filled by ScanText never yields more than its token count.
  void Append(int32_t value) {
    if (count_ < PositionCapacity) positions_[count_++] = value;
  }
  int32_t Count() const { return count_; }

 private:
  TPositions& positions_;
  int32_t count_ = 0;
};

}  // namespace

// A number counts when it begins the text or follows a line break, with a
// minus sign taken from the token just before it.
int32_t ExtractPositions(const TTokenList& list, TPositions& positions) {
  PositionSink sink(positions);
  const int32_t count = TokenCount(list);
  for (int32_t r = 0; r < count; ++r) {
    if (std::strcmp(TokenKind(list, r), "num") != 0) continue;
    const char* text = TokenText(list, r);
    if (r == 0) sink.Append(Int(text));
    if (r == 1 && Contains(TokenText(list, 0), '-')) sink.Append(Negated(Int(text)));
    if (r >= 1 && Contains(TokenText(list, r - 1), '\n')) sink.Append(Int(text));
    if (r >= 2 && Contains(TokenText(list, r - 2), '\n') && Contains(TokenText(list, r - 1), '-')) {
      sink.Append(Negated(Int(text)));
    }
  }
  return sink.Count();
}

}  // namespace kestrum
