// Builds positions-file bytes by hand, independently of the writer.
#pragma once

#include <cstdint>
#include <string>

namespace kestrum {

inline std::string Le32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

inline std::string AdpHeader(int32_t count) { return Le32(count) + std::string(124, '\x2A'); }

// One record whose text bytes are given whole, the final NUL included.
inline std::string AdpRecord(int32_t index, int32_t move, const std::string& text_with_nul) {
  return Le32(index) + Le32(move) + Le32(static_cast<int32_t>(text_with_nul.size())) + text_with_nul;
}

}  // namespace kestrum
