// Builds positions-file bytes by hand, independently of the writer, so that
// tests can check the writer and the reader against them.
#pragma once

#include <cstdint>
#include <string>

namespace kestrum {

// A 32-bit little-endian integer.
std::string Le32(int32_t value);

// The count and the filler.
std::string AdpHeader(int32_t count);

// One record whose text bytes are given whole, the final NUL included.
std::string AdpRecord(int32_t index, int32_t move, const std::string& text_with_nul);

}  // namespace kestrum
