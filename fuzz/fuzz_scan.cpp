// libFuzzer target: the token scanner and the position extraction on any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scan_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!kestrum::ScanIsSound({reinterpret_cast<const char*>(data), size})) std::abort();
  return 0;
}
