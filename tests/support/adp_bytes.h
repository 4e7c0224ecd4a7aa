// Builds .adp bytes by hand, independently of the writer, so that
// tests can check the writer and the reader against them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrum {

// A 32-bit little-endian integer.
std::string Le32(int32_t value);

// The count and the filler.
std::string AdpHeader(int32_t count);

// One record whose text bytes are given whole, the final NUL included.
std::string AdpRecord(int32_t index, int32_t move, const std::string& text_with_nul);

// A whole document of records whose texts end at their one NUL.
struct AdpText {
  int32_t index;
  int32_t move;
  std::string text;  // without its NUL
};
std::string AdpDocument(const std::vector<AdpText>& records);

}  // namespace kestrum
