// libFuzzer target: the token scanner, against the literal automaton, and the
// position extraction on any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scan_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!kestrum::ScanIsSound(text) || !kestrum::ScanMatchesReference(text)) std::abort();
  return 0;
}
