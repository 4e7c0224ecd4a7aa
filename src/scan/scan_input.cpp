#include "scan/scan_input.h"

#include <cstring>
#include <limits>

namespace kestrum::scan_detail {

namespace {

// The cursor is a 32-bit int: of a longer text only the first INT32_MAX
// characters are scanned, as if it ended there. Every index the matcher forms
// stays at or below the length, so none overflows.
constexpr int32_t kMaxLength = std::numeric_limits<int32_t>::max();

int32_t LengthOf(const char* text) {
  const void* nul = std::memchr(text, '\0', kMaxLength);
  return nul == nullptr ? kMaxLength : static_cast<int32_t>(static_cast<const char*>(nul) - text);
}

}  // namespace

ScanInput::ScanInput(const char* text) : text_(text), length_(LengthOf(text)) {}

}  // namespace kestrum::scan_detail
