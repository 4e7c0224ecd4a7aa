// The text of one scan, read with a bounds-checked cursor.
#pragma once

#include <cstdint>
#include <string_view>

#include "scan/char_classes.h"

namespace kestrum::scan_detail {

class ScanInput {
 public:
  // The text up to its first NUL or its end, whichever comes first.
  explicit ScanInput(std::string_view text);

  const char* Data() const { return text_; }
  int32_t Length() const { return length_; }

  // Reading at or beyond the end yields the NUL that ends the text.
  unsigned char At(int32_t i) const {
    return i < length_ ? static_cast<unsigned char>(text_[i]) : 0;
  }
  bool Is(int32_t i, CharClass cls) const { return IsClass(At(i), cls); }

  // The first index from i on whose byte is not of the class, or the length.
  // Most runs are short, a number's digits or a line break, and are read
  // here a byte at a time; a longer one goes on sixteen or eight at a time.
  int32_t EndOfRun(int32_t i, CharClass cls) const {
    const int32_t short_end = length_ - i > kShortRun ? i + kShortRun : length_;
    for (; i < short_end; ++i) {
      if (!IsClass(static_cast<unsigned char>(text_[i]), cls)) return i;
    }
    return i < length_ ? EndOfLongRun(i, cls) : i;
  }

 private:
  static constexpr int32_t kShortRun = 8;

  int32_t EndOfLongRun(int32_t i, CharClass cls) const;

  const char* text_;
  int32_t length_;
};

}  // namespace kestrum::scan_detail
